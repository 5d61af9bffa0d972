/*
 * Holds the allowed ranges of numbers set on stage objects and monster attacks, and tests a
 * component against them. Each table entry pairs a type test with the ranges of that type's
 * fields. ComponentRangeProblems describes the component once as named fields, then lets every
 * entry whose test matches add its problems to one list.
 */
#include "tools/check/ComponentRanges.h"

#include "engine/scene/Component.h"
#include "tools/check/Ranges.h"
#include "world/monsters/attacks/AMonsterAttackMelee.h"
#include "world/monsters/attacks/AMonsterAttackUse.h"
#include "world/stage/ANPC.h"
#include "world/stage/chests/ATreasureChest.h"
#include "world/stage/spawners/ASpawnPoint.h"
#include "world/stage/spawners/ASpawner.h"
#include "world/stage/traps/ATrap.h"
#include "world/stage/traps/ATrapEmit.h"
#include "world/stage/traps/ATrapSpike.h"
#include "world/stage/triggers/AConsumer.h"
#include "world/stage/triggers/AExchanger.h"

namespace check {
namespace {

// The components with numbers of their own, by the type that declares them.
struct ComponentRanges {
  // Points to an instance of the Is template below, which lets a constexpr table choose by type at
  // run time.
  bool (*Is)(const engine::Component&);
  // A view only: the arrays it points to are constants of this namespace and outlive it.
  std::span<const Range> Ranges;
};

template <class T>
bool Is(const engine::Component& component) {
  // The cast also succeeds for types derived from T, so they are held to T's ranges too.
  return dynamic_cast<const T*>(&component) != nullptr;
}

// The names must match those that the component describes itself with, since the ranges are
// applied to its Fields and not to C++ members.
constexpr Range kDoor[] = {
    {"Requirement", 1, kAny, "a door or a deposit that asks for nothing is open from the start"},
    {"OneTickConsume", 1, kAny, "a deposit that takes nothing at a time is never paid"},
};
constexpr Range kExchange[] = {
    {"Input.ItemAmount", 1, kAny, "each cycle's icons are spaced by the amount, which can't be 0 or less"},
    {"Output.ItemAmount", 1, kAny, "each cycle's icons are spaced by the amount, which can't be 0 or less"},
    {"TickPerSec", 0, kAny, kNoNegativeTime},
};
// A dot leads into a nested struct: ItemAmount is a field of AdRewardData.
constexpr Range kChest[] = {
    {"AdRewardData.ItemAmount", 1, kAny, "a chest that gives nothing would take the player's video for nothing"},
    {"WaitSec", 0, kAny, kNoNegativeTime},
    {"SoonSec", 0, kAny, kNoNegativeTime},
};
constexpr Range kTrap[] = {{"StartWait", 0, kAny, kNoNegativeTime}};
constexpr Range kSpike[] = {
    {"Cooltime", 0, kAny, kNoNegativeTime},
    {"WarnSec", 0, kAny, kNoNegativeTime},
    {"Duration", 0, kAny, kNoNegativeTime},
};
constexpr Range kTrapEmit[] = {{"Cooltime", 0, kAny, kNoNegativeTime}, {"FireTime", 0, kAny, kNoNegativeTime}};
constexpr Range kSpawnPoint[] = {
    {"DelaySec", 0, kAny, kNoNegativeTime},
    {"MaxDistance", 0, kAny, "a distance can't be negative"},
};
constexpr Range kSpawner[] = {{"Cooltime", 0, kAny, kNoNegativeTime}};
// The last value ties WaitMax to another field: a WaitMin of 5 with a WaitMax of 3 leaves no span
// to draw from, though neither is negative.
constexpr Range kTalker[] = {
    {"WaitMin", 0, kAny, kNoNegativeTime},
    {"WaitMax", 0, kAny, "the wait between lines is drawn from WaitMin to WaitMax", "WaitMin"},
};
constexpr Range kMonsterUse[] = {{"FireDelay", 0, kAny, kNoNegativeTime}};
constexpr Range kMonsterMelee[] = {{"FireDuration", 0, kAny, kNoNegativeTime}};

constexpr ComponentRanges kComponentRanges[] = {
    {Is<actor::AConsumer>, kDoor},
    {Is<actor::AExchanger>, kExchange},
    {Is<actor::ATreasureChest>, kChest},
    {Is<actor::ATrap>, kTrap},
    {Is<actor::ATrapSpike>, kSpike},
    {Is<actor::ATrapEmit>, kTrapEmit},
    {Is<actor::ASpawnPoint>, kSpawnPoint},
    {Is<actor::ASpawner>, kSpawner},
    {Is<actor::ANPC>, kTalker},
    {Is<actor::AMonsterAttackUse>, kMonsterUse},
    {Is<actor::AMonsterAttackMelee>, kMonsterMelee},
};

}  // namespace

std::vector<std::string> ComponentRangeProblems(const engine::Component& component) {
  std::vector<std::string> problems;
  const engine::Fields fields = engine::Fields::Of(component);
  // The loop goes on after a match, so a component that fits several entries, through a base type
  // for example, is tested against all of them.
  for (const ComponentRanges& entry : kComponentRanges)
    if (entry.Is(component)) AddRangeProblems(fields, entry.Ranges, problems);
  return problems;
}

}  // namespace check
