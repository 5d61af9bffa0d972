/*
 * Runs the hero's skills against a monster and measures them by the health it loses and the coins
 * it drops. Timing tests count frames from one hit to the next, so successive calls measure
 * successive gaps. The drop tests replace their tables before Start and use fixed amounts, so the
 * coin total tells which mark acted and how often.
 */
#include "world/CombatFixture.h"
#include "world/hero/DPlayerState.h"
#include "world/skills/SkillManager.h"

namespace {

using controller::CMonster;

class SkillLoopTest : public CombatFixture {
 protected:
  // How many frames pass until the monster is next hurt.
  int FramesToNextHit(const CMonster* monster) {
    int frames = 0;
    // Any change of health ends the count. The limit of 600 keeps a skill that never fires from
    // hanging the test, and the tests read 600 as no hit.
    for (const int before = HealthOf(monster); HealthOf(monster) == before && frames < 600; ++frames) Step();
    return frames;
  }
  static void LevelUp(int id) {
    Skill* skill = Hero().GetSkillManager()->GetSkill(id);
    // A failed ASSERT_TRUE returns from this helper alone, before Play, and the calling test runs
    // on.
    ASSERT_TRUE(skill->LevelUp());
    skill->Play();
  }
};

TEST_F(SkillLoopTest, SkillsWaitForATargetAndThenFireInTurnsOnTheirCooldowns) {
  Start({kJab, kPoke});
  CMonster* monster = Spawn({4, 0});
  StepSeconds(2);
  EXPECT_EQ(HealthOf(monster), 1000);

  monster->SetPosition({2, 0, 0});
  EXPECT_NEAR(FramesToNextHit(monster), 12 + 4, 2);
  EXPECT_EQ(HealthOf(monster), 999);
  const int gap = FramesToNextHit(monster);
  EXPECT_NEAR(gap, 12 + 1, 2);
  // The last wait is added to the gap, which gives the frames from the first hit to the third: one
  // round of both skills, about 75.
  EXPECT_NEAR(gap + FramesToNextHit(monster), 60 + 12 + 3, 2);
}

TEST_F(SkillLoopTest, ALevelUpLeavesNothingOfTheOldLevel) {
  Start({kPoke, kPower});
  CMonster* monster = Spawn({2, 0});
  StepSeconds(0.1f);
  LevelUp(kPoke);
  LevelUp(kPower);
  EXPECT_EQ(Hero().GetAttackPower(), 1800);
  StepSeconds(2);
  // Two hits of 180 leave 640. A shot or loop left over from the old level would change the sum.
  EXPECT_EQ(HealthOf(monster), 1000 - 2 * 180);

  Skill* skill = Hero().GetSkillManager()->GetSkill(kPoke);
  // A refused level-up must leave the running skill alone, so the next hit still comes within 80
  // frames.
  EXPECT_FALSE(skill->LevelUp());
  EXPECT_LT(FramesToNextHit(monster), 80);
  skill->Stop();
  EXPECT_EQ(FramesToNextHit(monster), 600);
}

TEST_F(SkillLoopTest, AHeroWithoutAttackSpeedNeverFires) {
  Start({kJab});
  table::RowCostumeStat stat = Hero().RowCostumeStat;
  // The monster stands at a distance where skills hit in the tests above, so the missing attack
  // speed is what keeps the count at 600.
  stat.AttackSpeed = 0;
  Hero().SetStat(stat);
  EXPECT_EQ(FramesToNextHit(Spawn({2, 0})), 600);
}

TEST_F(SkillLoopTest, ALuckySkillShakesCoinsOutOfEveryHit) {
  Replace("Tables/Lucky.json", R"([{"Id": 8, "Level": 1, "Drop": 1}])");
  Replace("Tables/ItemDrop.json", R"([{"Id": 1, "ItemCategory": "Currency", "DropType": "Must", "ItemId": 1,
                                       "ItemLevel": 1, "AmountMin": 7, "AmountMax": 7, "Split": 2}])");
  Start({kLucky});
  CMonster* monster = Spawn({2, 0});
  Hero().TakeHit(monster, {kPlain, 1});
  Hero().TakeHit(monster, {kPlain, 1});
  StepSeconds(4);
  // Two hits drop 7 coins each; the split changes the number of pickups, not their sum.
  EXPECT_EQ(FrameworkEx::Inventory()->GetCurrency(1, 1).Amount(), 14);
}

// The fever's mark is queued first, and must not keep the other from acting while it waits for its fever. The
// monster stands out of the fever skill's reach, so that only the test's hits land.
TEST_F(SkillLoopTest, TheLuckyMarkThatActsIsTheFirstThatCan) {
  Replace("Tables/Lucky.json", R"([{"Id": 8, "Level": 1, "Drop": 1}, {"Id": 10, "Level": 1, "Drop": 2}])");
  Replace("Tables/ItemDrop.json", R"([{"Id": 1, "ItemCategory": "Currency", "DropType": "Must", "ItemId": 1,
                                       "ItemLevel": 1, "AmountMin": 7, "AmountMax": 7, "Split": 1},
                                      {"Id": 2, "ItemCategory": "Currency", "DropType": "Must", "ItemId": 1,
                                       "ItemLevel": 1, "AmountMin": 100, "AmountMax": 100, "Split": 1}])");
  Start({kFeverLucky, kLucky});
  CMonster* monster = Spawn({4, 0});
  const auto coins = [] { return FrameworkEx::Inventory()->GetCurrency(1, 1).Amount(); };
  Hero().TakeHit(monster, {kPlain, 1});
  StepSeconds(4);
  EXPECT_EQ(coins(), 7);

  FillFeverGauge();
  ASSERT_TRUE(StepUntil([] { return Hero().GetRunning<doing::DFeverState>() != nullptr; }, 3));
  Hero().TakeHit(monster, {kPlain, 1});
  StepSeconds(2);
  // The second hit adds the fever's 100 to the 7. The other mark alone would give 14, and both
  // together 114.
  EXPECT_EQ(coins(), 107);
}

TEST_F(SkillLoopTest, AMissingSkillIsReported) {
  Start();
  // The created skill is used at once, so even a level without a row must yield an object whose
  // Play can report it.
  Hero().GetSkillManager()->CreateSkill(kJab, 9)->Play();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Unkown Skill Play Id: 3, Level: 9"));
}

}  // namespace
