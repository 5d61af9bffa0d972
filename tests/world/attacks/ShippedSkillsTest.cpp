/*
 * Fights with the skills of the real skill table and checks that their effect fits their type. The
 * test walks the rows of one level, and Check picks the comparison for each row's type. FightWith
 * supplies the figures: it relearns the skills, reloads the hero, runs the fight, stops the skills
 * and waits until what they spawned is gone. The fights of one run share an arena, so each has to
 * leave it as it was.
 */
#include "game/records/Inventory.h"
#include "game/services/CoffeeTime.h"
#include "tables/RowEx.h"
#include "world/attacks/TargetRange.h"
#include "world/hero/DPlayerState.h"
#include "world/skills/SkillManager.h"

namespace {

using table::RowSkill;
using table::SkillType;
using namespace table::RowEx;

// The skills of the shipped table, each at its first and its last level.
class ShippedSkills : public TargetRange, public testing::WithParamInterface<int> {
 protected:
  struct Outcome {
    int Damage = 0;
    int Coins = 0;
    std::array<int, 7> Stats{};  // by StatType
  };

  static int Coins() {
    int coins = 0;
    for (const int level : {1, 2, 3}) coins += FrameworkEx::Inventory()->GetCurrency(Inventory::kCoin, level).Amount();
    return coins;
  }

  // The factory also lists objects that have gone back to their pools, hence the check of IsAlloc.
  static size_t ControllersOut() {
    return std::ranges::count_if(Dungeon()->Factory.Made(), [](const auto& made) {
      return made->IsAlloc && engine::As<core::IController>(made.get());
    });
  }

  // Fights with those skills alone, then lets all that they spawned run its course.
  Outcome FightWith(std::vector<RowSkill> skills, float seconds = 8) {
    const size_t actors = Out<core::IActor>().size(), controllers = ControllersOut();
    // Starting from the negative balance turns the final one into a gain: with 40 coins before and
    // 55 after, -40 + 55 leaves 15.
    Outcome outcome{.Coins = -Coins()};
    // Drops the skills of the previous fight, which would otherwise add to this one. This and the
    // learning come before the reload, so the hero starts with the new set.
    std::erase_if(Root().User->Items, [](const auto& item) { return item->Category == ItemCatetory::Skill; });
    for (const RowSkill& skill : skills) FrameworkEx::Inventory()->LearnSkill(skill.Id, skill.Level);
    Root().CoffeeTime->Reset();
    Dungeon()->ReloadPlayer();
    Step(2);
    // The skill under test has to come first in the list, as it alone decides whether the gauge is
    // filled. The range's fever lasts 99 seconds, longer than these fights.
    if (skills.front().Fever) Hero().GetDoing<doing::DNormalState>()->AddProgress(999999);
    Step(static_cast<int>(seconds * 30), 1.0f / 30);

    controller::CPlayer& hero = Hero();
    // The order must follow StatType, because Check uses the enum's value as an index into this
    // array.
    outcome.Stats = {hero.GetAttackPower(), hero.GetAttackSpeed(),    hero.GetAttackRange(), hero.GetMoveSpeed(),
                     hero.GetMaxHealth(),   hero.GetHealthRecovery(), hero.GetLucky()};
    // Without the stop the skills would go on spawning, and the counts below would not return to
    // where they began.
    for (const RowSkill& skill : skills) hero.GetSkillManager()->GetSkill(skill.Id)->Stop();
    Step(200, 0.1f);
    EXPECT_EQ(Out<core::IActor>().size(), actors);
    EXPECT_EQ(ControllersOut(), controllers);

    // Includes damage dealt during the 20 seconds of running out. Reading it also heals the
    // dummies for the next fight.
    for (size_t i = 0; i < Dungeon()->CStage->monsters.size(); ++i) outcome.Damage += TakeDamageOf(i);
    outcome.Coins += Coins();
    return outcome;
  }

  void Check(const RowSkill& skill) {
    const auto rows = FrameworkEx::Rows();
    const RowSkill knife = GetRowSkill(rows, 1, 1);
    const auto strengthens = [&](int id) {
      const RowSkill base = GetRowSkill(rows, id, 1);
      // The pair must beat the base alone by more than a quarter: if the base deals 80, the pair
      // needs over 100.
      EXPECT_GT(FightWith({skill, base}).Damage, FightWith({base}).Damage * 5 / 4);
    };
    switch (skill.SkillType) {
      case SkillType::AttachHit:
        return strengthens(GetRowAttachHit(rows, skill.Id, skill.Level).AttachId);
      case SkillType::ChangeEmit:
        return strengthens(GetRowChangeEmit(rows, skill.Id, skill.Level).AttachId);
      case SkillType::ChangeProjectile:
        return strengthens(GetRowChangeProjectile(rows, skill.Id, skill.Level).AttachId);
      case SkillType::StatUp: {
        const table::RowStatUp raise = GetRowStatUp(rows, skill.Id, skill.Level);
        auto expected = FightWith({knife}, 0.1f).Stats;
        expected.at(static_cast<size_t>(raise.StatType)) += raise.Value;
        EXPECT_GT(raise.Value, 0);
        // Comparing the whole array also shows that the other six stats did not move.
        EXPECT_EQ(FightWith({skill}, 0.1f).Stats, expected);
        return;
      }
      case SkillType::Lucky:
        EXPECT_GT(FightWith({skill, knife, GetRowSkill(rows, 3002, 5)}, 25).Coins, 0);
        return;
      default:
        EXPECT_GT(FightWith({skill}).Damage, 0);
    }
  }
};

TEST_P(ShippedSkills, DoWhatTheirTypeSaysAndLeaveNothingBehind) {
  SetUpRange({{1.3f, 0}, {-1.3f, 0.2f}, {0, 1.5f}, {0, -1.4f}, {2.4f, 0.1f}, {-1.8f, -1.8f}});
  int checked = 0;
  for (const RowSkill& skill : FrameworkEx::Rows()->GetRows<RowSkill>()) {
    if (skill.Level != GetParam()) continue;
    SCOPED_TRACE(std::string(skill.Icon));
    // A first level must have a successor and a last one must not, which confirms that 5 is the
    // end.
    EXPECT_EQ(GetNextLevelRowSkill(FrameworkEx::Rows(), skill).IsValid(), GetParam() == 1);
    Check(skill);
    ++checked;
  }
  // Keeps the test from passing when the level filter lets no row through.
  EXPECT_GE(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(FirstAndLastLevel, ShippedSkills, testing::Values(1, 5));

}  // namespace
