#include "tools/check/Ranges.h"

#include <cmath>
#include <limits>
#include <span>

#include "engine/scene/Component.h"
#include "tables/AllRows.h"
#include "tools/check/EachRow.h"
#include "ui/widgets/UIStatPages.h"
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

using namespace table;

constexpr double kAny = std::numeric_limits<double>::infinity();

// The values that a field may have. `Field` may lead into a record: "Input.ItemAmount".
struct Range {
  std::string_view Field;
  double Least = -kAny;
  double Most = kAny;
  std::string_view Why;
  std::string_view NotBelow = {};  // another field of the same record, which this one may not be below
};

// Reasons that many ranges share.
constexpr std::string_view kNoNegativeTime = "a time can't be negative";
constexpr std::string_view kWeight = "a weight in a draw can't be negative";
constexpr std::string_view kScale = "a body or an effect of no size, or turned inside out, is not there to see or hit";
constexpr std::string_view kGrade = "the frames and stars of a card go from 1 to 5";
constexpr std::string_view kNoPush = "the game takes a negative knock-back as none, which is 0";
constexpr std::string_view kHeals = "a negative one would heal what it hits";

template <class Row>
std::span<const Range> RangesOf(const Row&) {
  return {};  // RowExp, which nothing reads, and the tables of ids alone
}

std::span<const Range> RangesOf(const RowSkill&) {
  static constexpr Range kRanges[] = {
      {"Grade", 1, 5, kGrade},
      {"Cooltime", 0, kAny, kNoNegativeTime},
      {"Chance", 0, kAny, kWeight},
  };
  return kRanges;
}

// A burst fires its first shot whatever `Repeat` says, and fires them all at once with no `Delay`.
std::span<const Range> RangesOf(const RowEmit&) {
  static constexpr Range kRanges[] = {
      {"Delay", 0, kAny, kNoNegativeTime},
      {"Repeat", 0, kAny, "a count of shots can't be negative"},
      {"Angle", 0, 360, "a spread is from 0 to 360 degrees"},
  };
  return kRanges;
}

// A projectile with `HitCount` 0 or less ends at its first contact, which is meaningful.
std::span<const Range> RangesOf(const RowProjectile&) {
  static constexpr Range kRanges[] = {
      {"Scale", 1, kAny, kScale},
      {"Speed", 0, kAny, "a negative speed flies it backwards, away from what it aims at"},
      {"LifeTime", 1, kAny, "a projectile that lives no time never flies"},
  };
  return kRanges;
}

std::span<const Range> RangesOf(const RowExplosion&) {
  static constexpr Range kRanges[] = {
      {"Force", 0, kAny, kNoPush},
      {"Scale", 1, kAny, kScale},
      {"Delay", 0, kAny, kNoNegativeTime},
      {"Loop", 1, kAny, "an explosion of no pulses hits nothing"},
      {"CameraShake", 0, kAny, "a shake can't be negative; 0 is none"},
  };
  return kRanges;
}

std::span<const Range> RangesOf(const RowHit&) {
  static constexpr Range kRanges[] = {
      {"Damage", 0, kAny, kHeals},        {"Scale", 0, kAny, "an effect can't be turned inside out; 0 shows none"},
      {"Stun", 0, kAny, kNoNegativeTime}, {"Force", 0, kAny, kNoPush},
      {"Slow", 0, kAny, kNoNegativeTime}, {"FeverUp", 0, kAny, "a hit can't empty the fever gauge"},
  };
  return kRanges;
}

std::span<const Range> RangesOf(const RowLaser&) {
  static constexpr Range kRanges[] = {
      {"Delay", 0, kAny, kNoNegativeTime},
      {"Repeat", 0, kAny, "a count of beams can't be negative"},
      {"Chain", 0, kAny, "a count of jumps can't be negative"},
  };
  return kRanges;
}

std::span<const Range> RangesOf(const RowThrow&) {
  static constexpr Range kRanges[] = {
      {"Delay", 0, kAny, kNoNegativeTime},
      {"Repeat", 0, kAny, "a count of throws can't be negative"},
      {"MinDistance", 0, kAny, "a distance can't be negative"},
      {"MaxDistance", 0, kAny, "each throw draws its distance from MinDistance to MaxDistance", "MinDistance"},
      {"Duration", 1, kAny, "a flight of no time lands before it flies"},
      {"Scale", 1, kAny, kScale},
  };
  return kRanges;
}

std::span<const Range> RangesOf(const RowSummon&) {
  static constexpr Range kRanges[] = {{"Life", 1, kAny, "a summon that lives no time does nothing"}};
  return kRanges;
}

std::span<const Range> RangesOf(const RowStatUp&) {
  static constexpr Range kRanges[] = {{"Value", 0, kAny, "a raise can't lower a stat, which could then fall below 0"}};
  return kRanges;
}

std::span<const Range> RangesOf(const RowMonster&) {
  static constexpr Range kRanges[] = {
      {"Scale", 1, kAny, kScale},
      {"Attack", 0, kAny, kHeals},
      {"Health", 1, kAny, "a monster with no health can't be killed, and its stage stalls"},
      {"Speed", 0, kAny, "a negative speed runs it away from the hero it chases; 0 keeps it in place"},
  };
  return kRanges;
}

std::span<const Range> RangesOf(const RowStage&) {
  static constexpr Range kRanges[] = {
      {"Id", 1, kAny, "the chain of stages starts at 1"},
      {"CoffeeTimeReward", 0, kAny, kNoNegativeTime},
      {"Donation", 1, kAny, "the coins gathered are the time waited divided by this"},
      {"MaxDonation", 0, kAny, "a donation can't gather fewer than no coins; 0 has no donation"},
      {"FreeReward", 0, kAny, "a reward can't take coins; 0 has no free reward"},
  };
  return kRanges;
}

std::span<const Range> RangesOf(const RowItem&) {
  static constexpr Range kRanges[] = {{"Grade", 1, 5, kGrade}};
  return kRanges;
}

// A drop of no amount, or a blank entry of the draw, drops nothing, which the draw means.
std::span<const Range> RangesOf(const RowItemDrop&) {
  static constexpr Range kRanges[] = {
      {"AmountMin", 0, kAny, "an amount can't be negative"},
      {"AmountMax", 0, kAny, "the amount is drawn from AmountMin to AmountMax", "AmountMin"},
      {"Chance", 0, kAny, kWeight},
      {"Split", 0, kAny, "a count of pickups can't be negative"},
  };
  return kRanges;
}

std::span<const Range> RangesOf(const RowCostume&) {
  static constexpr Range kRanges[] = {{"Grade", 1, 5, kGrade}};
  return kRanges;
}

// The rows of the strongest and the weakest stats only scale the bars of the stat pages, and no hero wears them.
std::span<const Range> RangesOf(const RowCostumeStat& stats) {
  if (stats.Id == ui::kStrongestStats || stats.Id == ui::kWeakestStats) return {};
  static constexpr Range kRanges[] = {
      {"AttackPower", 0, kAny, kHeals},
      {"AttackRange", 1, kAny, "a hero who reaches nothing never attacks"},
      {"AttackSpeed", 1, kAny, "a hero of no attack speed never attacks"},
      {"Health", 1, kAny, "a hero with no health is dead from the start"},
      {"HealthRecovery", 0, kAny, "a negative recovery would take health away"},
      {"Magnet", 0, kAny, "a reach can't be negative; 0 attracts nothing"},
      {"MoveSpeed", 0, kAny, "a negative speed walks the hero against the stick"},
      {"Lucky", 0, kAny, "a negative factor makes every amount dropped negative"},
      {"FeverDuration", 0, kAny, kNoNegativeTime},
      {"FeverMaxGuage", 1, kAny, "a fever that needs no points would never end"},
      {"FeverUpDamaged", 0, kAny, "a hit taken can't empty the fever gauge"},
  };
  return kRanges;
}

std::span<const Range> RangesOf(const RowCost&) {
  static constexpr Range kRanges[] = {{"Cost", 0, kAny, "a price can't pay the player"}};
  return kRanges;
}

// A row of 0 or fewer seconds is read as missing, and the last row stands in for it.
std::span<const Range> RangesOf(const RowTime&) { return {}; }

std::span<const Range> RangesOf(const RowSpeechBubble&) {
  static constexpr Range kRanges[] = {
      {"Duration", 0, kAny, kNoNegativeTime},
      {"Chance", 0, kAny, kWeight},
  };
  return kRanges;
}

std::span<const Range> RangesOf(const RowBeginnerQuest&) {
  static constexpr Range kRanges[] = {
      {"Day", 1, kAny, "the quests' days start at 1"},
      {"Condition", 0, kAny, "a count can't be negative; 0 is done at once"},
      {"RewardAmount", 0, kAny, "a reward can't take coins"},
  };
  return kRanges;
}

// The number that a field holds, where it is one.
std::optional<double> NumberOf(const engine::Fields::Field& field) {
  if (field.Is->Type == typeid(int)) return *static_cast<const int*>(field.Value);
  if (field.Is->Type == typeid(float)) return *static_cast<const float*>(field.Value);
  return std::nullopt;
}

// The field at `path`, which may lead into records, as "Input.ItemAmount".
std::optional<double> ValueAt(const engine::Fields& fields, std::string_view path) {
  const size_t dot = path.find('.');
  const engine::Fields::Field* field = fields.Find(path.substr(0, dot), false);
  if (!field) return std::nullopt;
  if (dot == std::string_view::npos) return NumberOf(*field);
  std::optional<double> value;
  field->Is->Inner(field->Value, [&](const std::string& place, const engine::Fields& record) {
    if (place.empty()) value = ValueAt(record, path.substr(dot + 1));
  });
  return value;
}

// A whole number as a whole number, and any other as short as it reads.
std::string Number(double value) {
  if (value == std::trunc(value) && std::abs(value) < 1e15) return fmt::format("{:.0f}", value);
  return fmt::format("{:g}", value);
}

// What is out of range, a line each: "Health: 0 is below 1: ...".
void AddRangeProblems(const engine::Fields& fields, std::span<const Range> ranges, std::vector<std::string>& problems) {
  for (const Range& range : ranges) {
    const auto value = ValueAt(fields, range.Field);
    if (!value) continue;
    const double least = range.NotBelow.empty() ? -kAny : ValueAt(fields, range.NotBelow).value_or(-kAny);
    const std::string at = fmt::format("{}: {}", range.Field, Number(*value));
    if (*value < range.Least)
      problems.push_back(fmt::format("{} is below {}: {}", at, Number(range.Least), range.Why));
    else if (*value > range.Most)
      problems.push_back(fmt::format("{} is above {}: {}", at, Number(range.Most), range.Why));
    else if (*value < least)
      problems.push_back(fmt::format("{} is below {} {}: {}", at, range.NotBelow, Number(least), range.Why));
  }
}

template <class Row>
void CheckRowRanges(const Context& context) {
  const auto rows = context.Rows.GetRows<Row>();
  for (size_t i = 0; i < rows.size(); ++i) {
    std::vector<std::string> problems;
    AddRangeProblems(engine::Fields::Of(rows[i]), RangesOf(rows[i]), problems);
    for (const std::string& problem : problems) context.Found.Add(fmt::format("{}.{}", RowPlace(i, rows[i]), problem));
  }
}

// The components with numbers of their own, by the type that declares them.
struct ComponentRanges {
  bool (*Is)(const engine::Component&);
  std::span<const Range> Ranges;
};

template <class T>
bool Is(const engine::Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

constexpr Range kDoor[] = {
    {"Requirement", 1, kAny, "a door or a deposit that asks for nothing is open from the start"},
    {"OneTickConsume", 1, kAny, "a deposit that takes nothing at a time is never paid"},
};
constexpr Range kExchange[] = {
    {"Input.ItemAmount", 1, kAny, "each cycle's icons are spaced by the amount, which can't be 0 or less"},
    {"Output.ItemAmount", 1, kAny, "each cycle's icons are spaced by the amount, which can't be 0 or less"},
    {"TickPerSec", 0, kAny, kNoNegativeTime},
};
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

void CheckRanges(const Context& context) {
  std::apply([&](auto... rows) { (CheckRowRanges<decltype(rows)>(context), ...); }, AllRows{});
}

std::vector<std::string> ComponentRangeProblems(const engine::Component& component) {
  std::vector<std::string> problems;
  const engine::Fields fields = engine::Fields::Of(component);
  for (const ComponentRanges& entry : kComponentRanges)
    if (entry.Is(component)) AddRangeProblems(fields, entry.Ranges, problems);
  return problems;
}

}  // namespace check
