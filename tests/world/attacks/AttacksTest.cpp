/*
 * Runs one attack at a time from rows written by the test and watches the actors that come out of
 * the pools. Each test first fills the tables, then calls SetUpRange to start the game with them,
 * and then sets up a doing on the hero with id 7 and the level that picks the case. Results are
 * read as counts, positions and speeds of live actors, or as damage taken from the dummies.
 */
#include "world/attacks/AExplosion.h"
#include "world/attacks/ALaser.h"
#include "world/attacks/AProjectile.h"
#include "world/attacks/DEmit.h"
#include "world/attacks/DLaser.h"
#include "world/attacks/DThrow.h"
#include "world/attacks/TargetRange.h"

namespace {

using engine::Vec3;
using testing::ElementsAre;

// Attack 7 is the one under test. Its levels are the cases.
class Attacks : public TargetRange {
 protected:
  // Four equal levels of hit and projectile let a test vary the emit, throw or laser row alone,
  // for up to four cases.
  Attacks() {
    Table("Hit", R"("Damage": 10, "Path": "Actors/Effect/Slash", "Scale": 1000)", {"", "", "", ""});
    Table("Projectile", R"("Path": "Actors/Projectile/Knife", "Scale": 1000, "Speed": 5000, "LifeTime": 1000,
                           "ProjectileType": "Straight", "HitType": "Hit", "HitCount": 1)",
          {"", "", "", ""});
  }

  // Writes one row per entry, numbered from level 1, each with the common fields followed by its
  // own. An empty entry adds no comma, so the JSON stays valid. There must be at least one entry,
  // because the opening bracket comes with the first row.
  void Table(const std::string& name, const std::string& common, std::vector<std::string> levels) {
    std::string rows;
    for (size_t i = 0; i < levels.size(); ++i)
      rows += fmt::format(R"({}{{"Id": 7, "Level": {}, {}{}{}}})", i ? "," : "[", i + 1, common,
                          levels[i].empty() ? "" : ",", levels[i]);
    Replace("Tables/" + name + ".json", rows + "]");
  }
};

TEST_F(Attacks, AnEmitTimesAndAimsItsShotsByItsRow) {
  Table("Emit", R"("EmitEffect": "Actors/Effect/Glint")",
        {R"("Direction": "Around", "Repeat": 4)", R"("Direction": "Self", "Repeat": 3, "Delay": 250)",
         R"("Direction": "LookAt", "Repeat": 3, "EmitType": "Hit")"});
  SetUpRange({});
  // Away from the origin, a shot that started from the world's centre would be told apart from one
  // that starts at the hero.
  Hero().SetPosition({20, 10, 0});

  Hero().Doing<doing::DEmit>()->SetUp(7, 1);
  Step(2);
  // Four shots around a circle stand 90 degrees apart, and a Speed of 5000 thousandths gives the
  // length 5.
  const Vec3 headings[] = {{-5, 0, 0}, {0, -5, 0}, {5, 0, 0}, {0, 5, 0}};
  const auto shots = Out<actor::AProjectile>();
  ASSERT_EQ(shots.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_LT(engine::Distance(shots[i]->GetVelocity(), headings[i]), 0.001);
  // Outlasts the LifeTime of one second, so that no shot of this case is counted in the next.
  StepSeconds(1.2f);

  Hero().Doing<doing::DEmit>()->SetUp(7, 2);
  std::string flying;
  // A delay of 0.25 seconds takes three frames of 0.1, and it comes before the first shot as well.
  // The count therefore rises on the fourth, seventh and tenth frame, and the first shot is still
  // alive at the end.
  for (int frame = 0; frame < 11; ++frame) {
    Step(1, 0.1f);
    flying += std::to_string(Out<actor::AProjectile>().size());
  }
  EXPECT_EQ(flying, "00011122233");
  for (const auto& shot : Out<actor::AProjectile>()) EXPECT_GT(shot->GetPosition().x, 20);

  Hero().Doing<doing::DEmit>()->SetUp(7, 3);
  Step(3);
  // The unsupported pair of type and direction is reported once, although the row repeats three
  // times.
  EXPECT_THAT(TakeErrors(), ElementsAre("Unknown Emit Hit LookAt"));
}

TEST_F(Attacks, AShotHitsNoMoreOftenThanItsCountEvenWhenItTouchesTwoAtOnce) {
  Table("Emit", R"("EmitEffect": "Actors/Effect/Glint", "Direction": "LookAt")", {""});
  SetUpRange({{2, 0.5f}, {2, -0.1f}});
  Hero().Doing<doing::DEmit>()->SetUp(7, 1);
  Step(10, 0.1f);
  // The sum is compared because either dummy may be the one that is hit.
  EXPECT_EQ(TakeDamageOf(0) + TakeDamageOf(1), 10);
}

TEST_F(Attacks, ABombLandsWhereItWasAimedAndEachPulseHitsFivefold) {
  Table("Throw", R"("Direction": "Near", "Duration": 500, "Scale": 1000, "Path": "Actors/Throw/Bomb")", {""});
  Table("Explosion", R"("Scale": 1000, "Delay": 100, "Loop": 2, "Path": "Actors/Explosion/Blast")", {""});
  SetUpRange({{2, 0}, {-2.5f, 0}});
  Hero().Doing<doing::DThrow>()->SetUp(7, 1);
  StepSeconds(0.4f);
  // The flight lasts 0.5 seconds, so nothing may be hurt at 0.4.
  EXPECT_EQ(TakeDamageOf(0), 0);
  StepSeconds(1);
  // Two pulses of 10, each counted five times, make 100. The farther dummy, on the other side,
  // must stay unhurt.
  EXPECT_EQ(TakeDamageOf(0), 100);
  EXPECT_EQ(TakeDamageOf(1), 0);
}

TEST_F(Attacks, AThrowThatAimsNowhereLandsOnItsThrower) {
  Table("Throw", R"("MinDistance": 3000, "MaxDistance": 3000, "Duration": 500, "Path": "Actors/Throw/Bomb")",
        {R"("Direction": "None")", R"("Direction": "Self")"});
  Table("Explosion", R"("Path": "Actors/Explosion/Blast")", {"", ""});
  SetUpRange({});
  Hero().SetPosition({20, 10, 0});
  for (const int level : {1, 2}) {
    Hero().Doing<doing::DThrow>()->SetUp(7, level);
    ASSERT_TRUE(StepUntil([] { return !Out<actor::AExplosion>().empty(); }, 2)) << "level " << level;
    EXPECT_LT(engine::Distance(Out<actor::AExplosion>()[0]->GetPosition(), Hero().GetHitPosition()), 0.01)
        << "level " << level;
    // The blast must be back in its pool, or the next level would find the old one at once and
    // measure that.
    ASSERT_TRUE(StepUntil([] { return Out<actor::AExplosion>().empty(); }, 3));
  }
}

TEST_F(Attacks, TheBeamsOfOneLaserShareItsBudgetOfJumpsAndOutlastTheirDoing) {
  Table("Laser", R"("Direction": "Near", "Path": "Actors/Laser/Lightning", "Effect": "Actors/Effect/Zap")",
        {R"("Chain": 1)", R"("Chain": 4)", R"("Chain": 3, "Repeat": 2)"});
  SetUpRange({{2, 0}, {2, 1.5f}});
  // The last level starts two beams that share the two jumps of a Chain of 3, which makes 4 beams;
  // with a budget for each it would be 6.
  for (const auto& [level, beams] : {std::pair{1, 1u}, {2, 4u}, {3, 4u}}) {
    Hero().Doing<doing::DLaser>()->SetUp(7, level, Hero().Position());
    Step(6);
    EXPECT_EQ(Out<actor::ALaser>().size(), beams) << "level " << level;
    StepSeconds(1);
    EXPECT_GE(TakeDamageOf(0), 10);
    EXPECT_THAT(Out<actor::ALaser>(), testing::IsEmpty());
  }
}

}  // namespace
