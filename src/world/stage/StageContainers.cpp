/*
 * Gathers the members of each container once from the nodes below it. CStage::Bind makes its
 * controllers from these lists, so they must be filled before it runs, and a member added later
 * gets no controller from it.
 */
#include "world/stage/StageContainers.h"

#include "world/stage/chests/ATreasureChest.h"
#include "world/stage/spawners/ASpawner.h"
#include "world/stage/traps/ATrap.h"
#include "world/stage/triggers/AExchanger.h"

namespace actor {
namespace {

const engine::Registered<ASpawnerContainer> spawnerContainer{"ASpawnerContainer"};
const engine::Registered<ATriggerContainer> triggerContainer{"ATriggerContainer"};
const engine::Registered<ATrapContainer> trapContainer{"ATrapContainer"};
const engine::Registered<AExchangerContainer> exchangerContainer{"AExchangerContainer"};
const engine::Registered<ATreasureChestContainer> treasureChestContainer{"ATreasureChestContainer"};

}  // namespace

void ASpawnerContainer::OnCreate() { Spawners = GetNode()->GetAllInChildren<ASpawner>(); }

// The search goes by type, so it takes in deposit points and other derived triggers as well.
void ATriggerContainer::OnCreate() { Triggers = GetNode()->GetAllInChildren<ATrigger>(); }

void ATrapContainer::OnCreate() { Traps = GetNode()->GetAllInChildren<ATrap>(); }

// Filled on awaking, unlike the other four, which are filled on creation; this list is still empty
// between the two.
void AExchangerContainer::OnAwake() { Exchangers = GetNode()->GetAllInChildren<AExchanger>(); }

void ATreasureChestContainer::OnCreate() { TreasureChests = GetNode()->GetAllInChildren<ATreasureChest>(); }

}  // namespace actor
