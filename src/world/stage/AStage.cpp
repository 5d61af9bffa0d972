/*
 * Gives the engine the fields of a stage and its currencies by name, and takes the hero's entry
 * position from the checkpoint holder.
 */
#include "world/stage/AStage.h"

#include "engine/base/Fields.h"
#include "world/stage/APlayerStart.h"

namespace actor {
namespace {

const engine::Registered<AStage> registered{"AStage"};

}  // namespace

void StageCurreny::Describe(engine::Fields& f) {
  f("Id", Id);
  f("Level", Level);
  f("MaxAmount", MaxAmount);
}

void AStage::Describe(engine::Fields& f) {
  ActorObject::Describe(f);
  f("StageCurrencys", StageCurrencys);
  f("PlayerStart", PlayerStart);
  f("Spawners", Spawners);
  f("Triggers", Triggers);
  f("Traps", Traps);
  f("Exchangers", Exchangers);
  f("TreasureChests", TreasureChests);
}

// PlayerStart must be set, and must have collected its points on awaking, before this is called.
engine::Vec3 AStage::GetPlayerStartPoint() const { return PlayerStart->GetCurrentPoint(); }

}  // namespace actor
