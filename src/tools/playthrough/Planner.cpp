/*
 * Turns the state of the stage into one goal at a time: a place to stand on or a monster to go
 * for. Next() tries the choices in a fixed order: stray monsters, then near chests and pads, then
 * the open triggers by Id. A trigger that takes payment leads from Pay() to Trade() or Farm(),
 * which find the currency by exchange or by hunting. An empty result from one of these means that
 * it offers nothing, and Next() then tries the following choice. Distances come from the shared
 * walk map, which the caller has to refresh beforehand.
 */
#include "tools/playthrough/Planner.h"

#include <algorithm>
#include <limits>

#include "game/FrameworkEx.h"
#include "game/records/StageData.h"
#include "tables/RowEx.h"
#include "tools/playthrough/Sight.h"
#include "world/stage/AStage.h"
#include "world/stage/CStage.h"
#include "world/stage/StageAccess.h"
#include "world/stage/chests/ATreasureChest.h"
#include "world/stage/spawners/ASpawnPoint.h"
#include "world/stage/spawners/ASpawner.h"
#include "world/stage/spawners/CSpawner.h"
#include "world/stage/spawners/DSpawner.h"
#include "world/stage/triggers/AConsumer.h"
#include "world/stage/triggers/AExchanger.h"
#include "world/stage/triggers/ATriggerCustom.h"
#include "world/stage/triggers/ATriggerOnlyPress.h"
#include "world/stage/triggers/DExchange.h"

namespace playthrough {
namespace {

using actor::ASpawner;
using actor::ATrigger;
using controller::CMonster;
using engine::Vec2;
namespace RowEx = table::RowEx;

constexpr float kEverywhere = std::numeric_limits<float>::infinity();
constexpr float kNoticeDistance = 4;
constexpr float kLongestDetour = 22;

const actor::AStage& Stage() { return *stage::Current()->AStage.Get(); }

Goal StandOn(const engine::Component& spot) { return {Goal::Kind::Stand, PlaceOf(spot), spot.GetNode()->Name}; }

// Matches a monster to its spawner by where it started, compared exactly and without tolerance, so
// it holds wherever the monster has walked since.
bool ComesFrom(const CMonster& monster, const ASpawner& spawner) {
  return std::ranges::any_of(spawner.GetSpawnPoints(), [&](const actor::ASpawnPoint* point) {
    return PlaceOf(*point) == Vec2(monster.StartPos);
  });
}

// MonstersWithin() lists the nearest first, so the first match is also the nearest monster of this
// spawner.
std::optional<Goal> Attack(const ASpawner& spawner, float within) {
  for (const CMonster* monster : MonstersWithin(within))
    if (ComesFrom(*monster, spawner)) return Goal{Goal::Kind::Fight, PlaceOf(*monster), spawner.GetNode()->Name};
  return std::nullopt;
}

// Kills its wave, or goes and calls one up.
Goal Hunt(const ASpawner& spawner) {
  return Attack(spawner, kEverywhere).value_or(Goal{Goal::Kind::Fight, PlaceOf(spawner), spawner.GetNode()->Name});
}

// A looping spawner sends waves for ever; a one-shot one, such as a key's guard, until its wave has been beaten.
bool StillYields(const ASpawner& spawner) {
  if (spawner.IsLoop()) return true;
  const auto* controller = spawner.GetController<controller::CSpawner>();
  // A sleeping spawner still has its wave to give. One that is awake counts for as long as a
  // living monster of its wave is left.
  return (controller && controller->GetDoing<doing::DSpawnerSleep>()) || Attack(spawner, kEverywhere);
}

// How many of its monsters may drop that currency.
int Carriers(const ASpawner& spawner, int id, int level) {
  // Certain and chance drops count alike. With three spawn points, two of whose monsters list the
  // currency, the result is 2, however small the chance.
  const auto carries = [&](const actor::ASpawnPoint* point) {
    const int drop = RowEx::GetRowMonster(FrameworkEx::Rows(), point->MonsterId, point->MonsterLevel).Drop;
    for (const auto type : {table::DropType::Must, table::DropType::Chance})
      for (const table::RowItemDrop& row : RowEx::GetRowItemDrops(FrameworkEx::Rows(), drop, type))
        if (row.ItemId == id && row.ItemLevel == level) return true;
    return false;
  };
  return static_cast<int>(std::ranges::count_if(spawner.GetSpawnPoints(), carries));
}

}  // namespace

int Planner::Currency::Held() const { return stage::Held(ItemCatetory::Currency, Id, Level); }

// A currency that the stage doesn't list has no limit, so the largest int leaves the std::min
// calls in Pay() and Trade() to the other amount.
int Planner::Currency::Cap() const {
  for (const actor::StageCurreny& listed : Stage().GetStageCurrencys())
    if (Currency{listed.Id, listed.Level} == *this) return listed.MaxAmount;
  return std::numeric_limits<int>::max();
}

std::optional<float> Planner::WalkTo(const engine::Component& thing) const {
  return map_.Distance(PlaceOf(Hero()), PlaceOf(thing));
}

std::optional<Goal> Planner::Next() const {
  // Skirmish() comes before the test for lingering, so leftover monsters close by are fought in
  // that mode too.
  if (auto goal = Skirmish()) return goal;
  if (Lingering) return Roam();
  if (auto goal = Detour()) return goal;

  // In the telescope's order.
  std::vector<const ATrigger*> open;
  for (const ATrigger* trigger : Stage().GetTriggers())
    if (!trigger->IsCompleted && !trigger->IsLoop()) open.push_back(trigger);
  // The sort is stable, so triggers with the same Id keep the stage's own order and the choice
  // doesn't waver between calls.
  std::ranges::stable_sort(open, {}, &ATrigger::Id);
  // A trigger that can't be reached, or for which Complete() finds no way, is passed over in
  // favour of the next one instead of ending the search.
  for (const ATrigger* trigger : open)
    if (auto goal = WalkTo(*trigger) ? Complete(*trigger) : std::nullopt) return goal;
  return std::nullopt;
}

// Monsters that won't come back are worth finishing before going on.
std::optional<Goal> Planner::Skirmish() const {
  for (const ASpawner* spawner : Stage().GetSpawners())
    if (auto goal = spawner->IsLoop() ? std::nullopt : Attack(*spawner, kNoticeDistance); goal && WalkTo(*spawner))
      return goal;
  return std::nullopt;
}

// Any pad that is not far, and each chest once: coming back for more would be waiting on a timer.
std::optional<Goal> Planner::Detour() const {
  const auto isNear = [&](const ATrigger& spot) { return WalkTo(spot).value_or(kEverywhere) < kLongestDetour; };
  // A default DateTime as the opening time marks a chest that has not been opened yet.
  for (const actor::ATreasureChest* chest : Stage().GetTreasureCheset())
    if (FrameworkEx::StageData()->GetTreasureChest(chest->Id).Open() == engine::DateTime{} && isNear(*chest))
      return StandOn(*chest);
  for (ATrigger* pad : Stage().GetTriggers())
    if (engine::As<actor::ATriggerOnlyPress>(pad) && !pad->IsCompleted && !pad->IsLoop() && isNear(*pad))
      return StandOn(*pad);
  return std::nullopt;
}

std::optional<Goal> Planner::Complete(const ATrigger& trigger) const {
  // A deposit needs currency, so it is sorted out first. A trigger that shares its node with a
  // spawner's custom trigger is completed by beating that spawner's monsters. Anything else just
  // has to be stood on.
  if (const auto* deposit = dynamic_cast<const actor::AConsumer*>(&trigger)) return Pay(*deposit);
  for (const ASpawner* spawner : Stage().GetSpawners())
    if (spawner->TriggerCustom && spawner->TriggerCustom->GetNode() == trigger.GetNode()) return Hunt(*spawner);
  return StandOn(trigger);
}

std::optional<Goal> Planner::Pay(const actor::AConsumer& deposit) const {
  const Currency price{deposit.ItemId, deposit.ItemLevel};
  // What is still owed, but no more than the hero can carry at once: with 50 required, 20 paid and
  // a cap of 10, wanted is 10 and the deposit takes several trips. Without the cap the hero would
  // gather for ever and never pay.
  const int wanted = std::min(deposit.Requirement - deposit.SavedProgress(), price.Cap());
  // A press deposit is worth standing on with any amount in hand, as a part payment counts towards
  // SavedProgress().
  if (price.Held() >= wanted || (deposit.IsPress && price.Held() > 0)) return StandOn(deposit);

  const actor::AExchanger* nearest = nullptr;
  for (const actor::AExchanger* exchanger : Stage().GetExchanger()) {
    // Exchangers out of reach are dropped here, so both distances compared below hold a value.
    if (Currency{exchanger->Output.ItemId, exchanger->Output.ItemLevel} != price || !WalkTo(*exchanger)) continue;
    if (!nearest || WalkTo(*exchanger) < WalkTo(*nearest)) nearest = exchanger;
  }
  return nearest ? Trade(*nearest, wanted - price.Held()) : Farm(price);
}

std::optional<Goal> Planner::Trade(const actor::AExchanger& exchanger, int wanted) const {
  const Currency input{exchanger.Input.ItemId, exchanger.Input.ItemLevel};
  // Rounds up to whole exchanges: 7 wanted at 3 a time gives (7 + 3 - 1) / 3 = 3. The std::max
  // keeps an output of 0 from dividing by zero.
  const int cycles = (wanted + exchanger.Output.ItemAmount - 1) / std::max(exchanger.Output.ItemAmount, 1);
  const bool trading = exchanger.GetController<core::ControllerObject>()->GetDoing<doing::DExchange>() != nullptr;
  // Before it starts, the hero gathers for the whole batch: 3 cycles at 2 each need 6, or the cap
  // if that is less. Once it runs, enough for one more cycle will do, or the hero would walk off
  // as soon as the first payment lowered what he holds.
  const int enough = trading ? exchanger.Input.ItemAmount : std::min(cycles * exchanger.Input.ItemAmount, input.Cap());
  if (input.Held() < enough) return Farm(input);

  // One that has run dry starts again only when it is stepped on anew.
  Goal goal = StandOn(exchanger);
  // Aims 1.5 units below the pad, so that the hero leaves it. The next calls give the same place
  // until the exchange is seen running.
  if (exchanger.IsPress && !trading) goal.Place.y -= 1.5f;
  return goal;
}

std::optional<Goal> Planner::Farm(Currency currency) const {
  // A hunting ground twice as rich is worth about this much more walking.
  constexpr float kPatience = 20;
  const ASpawner* best = nullptr;
  float bestWorth = 0;
  for (const ASpawner* spawner : Stage().GetSpawners()) {
    if (!StillYields(*spawner) || spawner->IsPause || !spawner->CheckConditions()) continue;
    const auto carriers = static_cast<float>(Carriers(*spawner, currency.Id, currency.Level));
    // Richness over walking: 4 carriers at a distance of 20 give 4 / 40 = 0.1, the same as 2
    // carriers right here, 2 / 20. A spawner out of reach divides by infinity and gets 0, which
    // never beats the starting bestWorth.
    const float worth = carriers > 0 ? carriers / (kPatience + WalkTo(*spawner).value_or(kEverywhere)) : 0;
    if (worth > bestWorth) std::tie(best, bestWorth) = std::pair{spawner, worth};
  }
  return best ? std::optional{Hunt(*best)} : std::nullopt;
}

std::optional<Goal> Planner::Roam() const {
  const ASpawner* nearest = nullptr;
  for (const ASpawner* spawner : Stage().GetSpawners()) {
    // Paused spawners and those whose conditions fail are left out, since waiting there might
    // bring no wave.
    if (!spawner->IsLoop() || spawner->IsPause || !spawner->CheckConditions() || !WalkTo(*spawner)) continue;
    if (!nearest || WalkTo(*spawner) < WalkTo(*nearest)) nearest = spawner;
  }
  return nearest ? std::optional{Hunt(*nearest)} : std::nullopt;
}

}  // namespace playthrough
