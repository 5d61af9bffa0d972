/*
 * Checks the numbers in each table row against limits kept here by row type. CheckTableRanges
 * calls CheckRowRanges for each type in AllRows; that turns every row into named fields, gets the
 * limits from RangesOf and has AddRangeProblems compare the two. Limits include both ends, and a
 * range gives at most one problem for a row. Fields are found by their name as text, so a range
 * whose name matches no field is passed over without a word.
 */
#include "tools/check/TableRanges.h"

#include "tables/AllRows.h"
#include "tools/check/EachRow.h"
#include "tools/check/Ranges.h"
#include "ui/widgets/UIStatPages.h"

namespace check {
namespace {

using namespace table;

// The fallback for a row type without an overload of its own, as a plain function that fits
// equally well wins over a template. A new row type therefore compiles and goes unchecked until it
// gets one.
template <class Row>
std::span<const Range> RangesOf(const Row&) {
  return {};  // RowExp, which nothing reads, and the tables of ids alone
}

std::span<const Range> RangesOf(const RowSkill&) {
  // The returned span only points at the array, so here and in the overloads below it has to be
  // static: a local one would be gone before AddRangeProblems reads it. Grade 5 passes, and 6 "is
  // above 5".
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
  // Scale starts at 0 here but at 1 for projectiles and explosions, since size 0 is a valid way to
  // show no effect.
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
  // The fifth value names a field that this one may not be below: MinDistance 5 with MaxDistance 3
  // gives "MaxDistance: 3 is below MinDistance 5". The fixed limits are tried first, so a negative
  // MaxDistance is reported against 0 instead.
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
  // Donation is a divisor, so 0 must stay out. Each range is judged by itself, so a stage with
  // MaxDonation 0 still needs a Donation of 1 or more. CheckStageChain also lists an Id below 1,
  // among the stages never played.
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
  // AmountMin 3 with AmountMax 2 fails on AmountMax, while 3 and 3 pass as a fixed amount.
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
  // The answer depends on the row's id as well as its type, so this overload reads its argument.
  // The empty span lets every value of these two rows pass.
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

// The overloads have to stand above this template: one declared below it isn't found by the call,
// and the fallback would be used without an error.
template <class Row>
void CheckRowRanges(const Context& context) {
  // A table that did not load reads as empty, so the loop has nothing to do. Problems go straight
  // to Found and not through Judge, because a range needs nothing but the row's own fields.
  const auto rows = context.Rows.GetRows<Row>();
  for (size_t i = 0; i < rows.size(); ++i) {
    std::vector<std::string> problems;
    AddRangeProblems(engine::Fields::Of(rows[i]), RangesOf(rows[i]), problems);
    for (const std::string& problem : problems) context.Found.Add(fmt::format("{}.{}", RowPlace(i, rows[i]), problem));
  }
}

}  // namespace

void CheckTableRanges(const Context& context) {
  // The default-made rows carry nothing but their types. They are taken by value because decltype
  // of a reference parameter would name a reference type. The fold runs left to right, so tables
  // are checked in the order of AllRows.
  std::apply([&](auto... rows) { (CheckRowRanges<decltype(rows)>(context), ...); }, AllRows{});
}

}  // namespace check
