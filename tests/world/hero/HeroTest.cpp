/*
 * Follows the hero through walking, recovery, death, costumes, attached hits, the fever, keys,
 * warps and speech. Tests that need other tables replace them before Start or Play, since the game
 * is started from them. Much of the rest turns on the fever: a full gauge leads to a zoom and slow
 * motion, then to the fever with its own stats, and back to normal. Time scale, zoom and stats are
 * shared by these phases, so the tests look at them where phases overlap or are cut short.
 */
#include "engine/base/Time.h"
#include "engine/platform/Preferences.h"
#include "framework/pools/AssetFactory.h"
#include "tables/RowEx.h"
#include "ui/widgets/UISpeechBubble.h"
#include "world/CombatFixture.h"
#include "world/hero/AFeverGuage.h"
#include "world/hero/DGetKey.h"
#include "world/hero/DPlayerSpeechBubble.h"
#include "world/hero/DPlayerState.h"
#include "world/hero/DPlayerWarp.h"

namespace {

using engine::Time;
using testing::ElementsAre;
using testing::HasSubstr;

class HeroTest : public CombatFixture {
 protected:
  static bool InFever() { return Hero().GetRunning<doing::DFeverState>(); }
  // Tells the moment before the fever from a pause, where the scale is 0, and from normal play,
  // where it is 1.
  static bool IsSlowMotion() { return Time::Scale() == 0.333f; }
};

TEST_F(HeroTest, WalksAtLeastAtHalfSpeedAndHaltsWhenStopped) {
  Start();
  // A lever at 0.35 would give 1.05 in proportion, but half of 3 is the least a moving hero walks.
  // Zero still means standing. The left comes last, because the check of the mirrored model
  // depends on it.
  for (const auto& [lever, speed] : {std::pair{0.35f, 1.5f}, {1.0f, 3.0f}, {0.0f, 0.0f}, {-1.0f, -3.0f}}) {
    Steer({lever, 0});
    Step(4);
    EXPECT_NEAR(Hero().Velocity().x, speed, 0.01f) << lever;
  }
  EXPECT_LT(HeroActor().Model->GetNode()->LocalScale().x, 0);

  Hero().Stop();
  const engine::Vec3 stoppedAt = Hero().Position();
  StepSeconds(1);
  EXPECT_EQ(Hero().Position(), stoppedAt);
}

TEST_F(HeroTest, RecoversEachSecondAndIsSafeForAMoment) {
  Start();
  table::RowCostumeStat stat = Hero().RowCostumeStat;
  stat.HealthRecovery = 50;
  Hero().SetStat(stat);
  // Takes 50 of the 100 health. Two recoveries of 5 then bring it to 60, which is read after the
  // refused hit and before the accepted one.
  Hero().Hit(nullptr, {kPlain, 1, {}, 5});
  Hero().MomentNoDamage();
  StepSeconds(1.9f);
  EXPECT_FALSE(Hero().Hit(nullptr, {kPlain, 1}));
  Step(8);
  EXPECT_EQ(HealthOf(&Hero()), 60);
  EXPECT_TRUE(Hero().Hit(nullptr, {kPlain, 1}));
}

TEST_F(HeroTest, RevivesWithoutTheMarksItDiedWith) {
  Start();
  Hero().Hit(nullptr, {kLongSlow, 1});
  Hero().Hit(nullptr, {kPushAndStun, 1});
  Step(2);
  // Makes sure that both marks are on before the death, or their absence afterwards would prove
  // nothing.
  ASSERT_TRUE(HeroActor().Slow && HeroActor().Stun);
  Hero().Hit(nullptr, {kLethal, 1});
  Step(5);
  ASSERT_TRUE(StepUntilPlaying());
  EXPECT_FALSE(HeroActor().Slow || HeroActor().Stun);
  EXPECT_EQ(HealthOf(&Hero()), 100);
  EXPECT_EQ(engine::Preferences::GetInt("Die"), 1);
}

TEST_F(HeroTest, ACostumeThatIsNotOwnedGivesWayToTheDefaultEvenWhenThatIsNotOwnedEither) {
  Replace("Tables/Cost.json", "[]");
  User user = driver::SettledRecord();
  // Equips a costume that the record does not own; Play must then fall back to 1001 and report it
  // once.
  Inventory{user}.Equip(EquipSlotId::Costume, 1002);
  Play(user);
  EXPECT_THAT(TakeErrors(), ElementsAre("Not Has Costume 1002, Set Default"));
  EXPECT_EQ(Hero().RowCostumeStat.Id, 1001);

  Hero().SetCostume(77);
  EXPECT_THAT(TakeErrors(), ElementsAre("Unknown Costume Id 77"));
}

TEST_F(HeroTest, AttachedHitsChain) {
  Replace("Tables/AttachHit.json", R"([{"Id": 6, "Level": 1, "AttachId": 50, "HitType": "Hit"},
                                       {"Id": 7, "Level": 1, "AttachId": 6, "HitType": "Hit"}])");
  Start({kVenom, kRot});
  controller::CMonster* monster = Spawn({4, 0});
  Hero().TakeHit(monster, {kPlain, 1});
  // Skill 6 answers the plain hit with 2, and skill 7 answers hits of 6, not plain ones, with 3.
  // The last 3 can therefore only come through the chain.
  EXPECT_EQ(HealthOf(monster), 1000 - 10 - 2 - 3);
}

TEST_F(HeroTest, AttachedHitsThatFormACycleStopWithAnError) {
  // Each skill answers the hit of the other, so following them would not end. One link is an
  // explosion, so the loop has to be noticed across both types.
  Replace("Tables/AttachHit.json", R"([{"Id": 6, "Level": 1, "AttachId": 7, "HitType": "Explosion"},
                                       {"Id": 7, "Level": 1, "AttachId": 6, "HitType": "Hit"}])");
  Start({kVenom, kRot});
  controller::CMonster* monster = Spawn({4, 0});
  Hero().TakeHit(monster, {kVenom, 1});
  // Leaves time for a delayed explosion, whose damage would break the count below.
  StepSeconds(1);
  EXPECT_EQ(HealthOf(monster), 1000 - 2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("leads back to itself")));
}

TEST_F(HeroTest, HitsFillTheGaugeAndAFullOneBringsASlowMomentAndThenTheFever) {
  Start();
  controller::CMonster* monster = Spawn({2, 0});
  Hero().TakeHit(monster, {kPlain, 1});
  Hero().Hit(monster, {kPlain, 1});
  // The row gives 30 for the hit dealt, and the costume gives 5 for the hit taken.
  EXPECT_EQ(Hero().FeverProgress, 35);
  EXPECT_TRUE(HeroActor().FeverGuage->Steps[0]->IsActive());
  // About a second, enough for one drain of 10.
  Step(62);
  EXPECT_EQ(Hero().FeverProgress, 25);
  EXPECT_FALSE(HeroActor().FeverGuage->Steps[0]->IsActive());
  EXPECT_EQ(HealthOf(monster), 990);

  FillFeverGauge();
  ASSERT_TRUE(StepUntil(IsSlowMotion, 0.5f));
  EXPECT_EQ(Zoom(), 3);
  EXPECT_TRUE(HeroActor().FeverReady->IsActive());
  StepSeconds(0.9f);
  // A full gauge does not start the fever directly; the slow moment has to pass first.
  EXPECT_FALSE(InFever());
  StepSeconds(1.5f);
  EXPECT_EQ(Hero().GetAttackPower(), 2000);
  EXPECT_TRUE(HeroActor().Fever->IsActive());
  // The hero's starting skill deals nothing, so this loss comes from the fever skill.
  EXPECT_LT(HealthOf(monster), 990);

  StepSeconds(2);
  EXPECT_EQ(Hero().GetAttackPower(), 1000);
  EXPECT_EQ(Hero().FeverProgress, 0);
  EXPECT_TRUE(HeroActor().FeverEnd->IsActive());

  // The steam of the last fever is left alone until the next fever, and goes off then so that it can play again.
  FillFeverGauge();
  ASSERT_TRUE(StepUntil(IsSlowMotion, 0.5f));
  EXPECT_TRUE(HeroActor().FeverEnd->IsActive());
  ASSERT_TRUE(StepUntil([] { return HeroActor().Fever->IsActive(); }, 2));
  EXPECT_FALSE(HeroActor().FeverEnd->IsActive());
}

TEST_F(HeroTest, AGaugeFilledJustBeforeItDrainsStillCounts) {
  Start();
  FillFeverGauge();
  // Puts the drain on the very next frame, before the full gauge has had time to act.
  Hero().GetRunning<doing::DNormalState>()->Tick = 0.999f;
  EXPECT_TRUE(StepUntil(InFever, 2));
}

TEST_F(HeroTest, ALevelUpDuringAFeverKeepsTheFeverAndThenTheLevel) {
  Start();
  FillFeverGauge();
  ASSERT_TRUE(StepUntil(InFever));
  Step(2);
  // Gives the stats of level 2 while the fever row is in use. The attack stays at 2000 until the
  // fever ends, and the new maximum of 120 health shows that the level was kept.
  Hero().SetStat(table::RowEx::GetRowCostumeStats(FrameworkEx::Rows(), 1001, 2));
  EXPECT_EQ(Hero().GetAttackPower(), 2000);
  StepSeconds(4);
  EXPECT_EQ(Hero().GetAttackPower(), 1000);
  EXPECT_EQ(Hero().healthable->MaxHealth(), 120);
}

TEST_F(HeroTest, TimeStaysStillWhenTheZoomArrivesUnderAPause) {
  Start();
  FillFeverGauge();
  // The zoom runs from 5.76 to 3, so below 5 it is still under way when the pause begins.
  ASSERT_TRUE(StepUntil([] { return Zoom() < 5; }));
  Root().Pause(true);
  // Arriving would set the slow motion's scale, which must not set time going under the pause.
  EXPECT_FALSE(StepUntil([] { return Time::Scale() != 0; }, 1));
  Root().Pause(false);
  EXPECT_TRUE(StepUntil(InFever, 2));
}

TEST_F(HeroTest, AKeyAndAFeverBothGetTheirMomentHoweverTheyOverlap) {
  Start();
  // A positive number is how many frames the key comes before the fever, a negative one how many
  // after. Zero starts both in the same frame, the fever first.
  for (const int keyLead : {-80, -74, -40, -6, -1, 0, 1, 6, 40, 74, 80}) {
    SCOPED_TRACE(keyLead);
    int shown = 0;
    const auto findKey = [&] { Hero().Doing<doing::DGetKey>()->SetUp("KeyBrass", {&Hero(), [&shown] { ++shown; }}); };
    // Both arms need the same type, so the key's result is cast to void to match the other call.
    keyLead > 0 ? static_cast<void>(findKey()) : FillFeverGauge();
    Step(std::abs(keyLead));
    keyLead > 0 ? FillFeverGauge() : static_cast<void>(findKey());

    EXPECT_TRUE(StepUntil(InFever, 4));
    EXPECT_TRUE(StepUntil([] { return !InFever(); }, 6));
    Step(2);
    // The key's callback must come exactly once, and the scale and zoom must be back to normal
    // whichever moment ended last.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Zoom(), Camera().InitSize);
  }
}

TEST_F(HeroTest, TheFrogCarriesTheHeroOnceHoweverOftenThePadFills) {
  Start();
  Steer({0, 1});
  Step(5);
  Hero().Doing<doing::DPlayerWarp>()->SetUp({20, 30, 0});
  Step(30);
  // A second warp during the first must be ignored; the hero has to appear at the first target.
  Hero().Doing<doing::DPlayerWarp>()->SetUp({-9, -9, 0});
  // The lever is still up, so a hero who kept walking would be well past 0.5 by now.
  EXPECT_LT(Hero().Position().y, 0.5f);
  StepSeconds(1.5f);
  EXPECT_FALSE(HeroActor().GetNode()->IsActive());
  StepSeconds(2);
  EXPECT_TRUE(HeroActor().GetNode()->IsActive());
  EXPECT_EQ(Hero().Position(), engine::Vec3(20, 30, 0));
  EXPECT_NEAR(Camera().GetPosition().y, 29.3f, 0.01f);
  StepSeconds(1.5f);
  // The lever was held all along and takes effect again after the landing.
  EXPECT_GT(Hero().Position().y, 31);
}

TEST_F(HeroTest, ChattersOfTheDepositPointBeforeTheStage) {
  UseArena(R"({"Triggers": {"Children": {"Door": {"Extends": "Actors/Stage/Deposit", "Position": [9, 0],
                 "Components": {"AConsumer": {"Id": 1, "ItemId": 3, "ItemLevel": 1, "Requirement": 5}}}}}})",
           R"({"StageCurrencys": [{"Id": 3, "Level": 1, "MaxAmount": 8}]})");
  Replace("Tables/SpeechBubble.json", R"([{"Id": 1, "SpeechType": "Stage", "Key": "OK", "Duration": 1000, "Chance": 1},
    {"Id": 6, "SpeechType": "Notify", "Key": "OK", "Duration": 2000, "Chance": 1},
    {"Id": 5, "SpeechType": "Notify", "Key": "OK", "Duration": 3000, "Chance": 1}])");
  Start();
  const auto bubble = [] { return UI().GetNode()->GetInChildren<ui::UISpeechBubble>(); };
  // The totals run 4, 5 and 8. Four is short of the required 5, so the stage line with 1 second
  // appears; 5 meets the requirement and 8 reaches the maximum, which bring rows 6 and 5. The
  // duration tells which row was used.
  for (const auto& [apples, seconds] : {std::pair{4, 1.0f}, {1, 2.0f}, {3, 3.0f}}) {
    FrameworkEx::Inventory()->AddCurrency(3, 1, apples);
    ASSERT_TRUE(StepUntil(bubble, 41));
    EXPECT_FLOAT_EQ(bubble()->Duration, seconds);
    // Longer than the longest bubble, so the next search cannot find this one.
    StepSeconds(4);
    Hero().GetRunning<doing::DPlayerSpeechBubble>()->Speech();
  }
}

}  // namespace
