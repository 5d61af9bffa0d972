/*
 * Places spawners with one or two spawn points and checks when monsters come, when a wave counts
 * as over and what follows from it. The hero's entering, staying and leaving drive the spawner,
 * while the test does the killing. Waits are chosen just short of or just past a delay or
 * cooltime, so changing one of those numbers means working through the steps after it again.
 */
#include "engine/base/Time.h"
#include "support/StageTest.h"
#include "world/hero/DPlayerState.h"
#include "world/monsters/AMonster.h"
#include "world/monsters/CMonster.h"
#include "world/stage/spawners/ASpawner.h"
#include "world/stage/triggers/ATrigger.h"

namespace {

constexpr engine::Vec2 kInside{10, 0}, kOutside{0, 0};

class Spawners : public StageTest {
 protected:
  // The points lie far from the hero, so that only the test kills.
  static std::string Point(const std::string& name, const std::string& fields = "") {
    // Yields a JSON member without outer braces, so that several points can be joined with commas.
    return '"' + name +
           R"(": {"Extends": "Actors/Stage/SpawnPoint", "Position": [0, 15], "Components": {"ASpawnPoint": {)" +
           fields + "}}}";
  }
  void PlaceSpawner(const std::string& fields, const std::string& points = Point("A")) {
    // The fields follow a comma and therefore must not be empty.
    Place("Spawners", "Spawner", "Spawner", kInside, R"("ASpawner": {"Cooltime": 1, )" + fields + "}", points);
  }
  static size_t Alive() { return TheStage().monsters.size(); }
  // The loop ends because Die takes the monster off the stage's list at once; front() is read anew
  // each time for the same reason.
  static void KillAll() {
    while (Alive() > 0) TheStage().monsters.front()->Die(nullptr);
  }
};

TEST_F(Spawners, WavesFollowEachOtherWhileTheHeroStaysInside) {
  PlaceSpawner(R"("Loop": true)", Point("A") + ", " + Point("B", R"("DelaySec": 2)"));
  Start();
  StepSeconds(1);
  EXPECT_EQ(Alive(), 0);
  StandAt(kInside, 0.1f);
  // Point A comes at once and B after 2 s: nothing is there at about 1.6 s, B is at 2.2 s. After
  // B's death the cooltime of 1 s runs, so 0.95 s is too early and 1.15 s brings the next A.
  for (int wave = 0; wave < 3; ++wave) {
    ASSERT_EQ(Alive(), 1) << wave;
    KillAll();
    StepSeconds(1.5f);
    EXPECT_EQ(Alive(), 0) << "the wave is not over before its last monster has come";
    StepSeconds(0.6f);
    ASSERT_EQ(Alive(), 1);
    KillAll();
    StepSeconds(0.95f);
    EXPECT_EQ(Alive(), 0);
    StepSeconds(0.2f);
  }
  // Long enough for the running wave's B to come as well, so KillAll ends the wave and any later
  // monster would belong to a new one.
  StandAt(kOutside, 2.1f);
  KillAll();
  StepSeconds(3);
  EXPECT_EQ(Alive(), 0);
}

TEST_F(Spawners, AnAmbushCompletesItsTriggerAndStaysWonAfterARestart) {
  Place("Spawners", "Spawner", "Spawner", kInside,
        R"("ASpawner": {"Loop": false, "TriggerCustom": "Won"}, "ATriggerEventSpawnerPause": {})", Point("A"));
  // The two name each other: the spawner completes Won, and Won's event goes back to the spawner's
  // node, which carries the pause component.
  Place("Triggers", "Won", "CustomTrigger", kInside, R"("ATriggerCustom": {"Id": 1, "TriggerEvents": ["Spawner"]})");
  Start();
  StandAt(kInside, 1);
  EXPECT_FALSE(Named<actor::ATrigger>("Won").IsCompleted);
  KillAll();
  StepSeconds(3);
  EXPECT_TRUE(Named<actor::ATrigger>("Won").IsCompleted);
  EXPECT_EQ(Alive(), 0);

  Quit();
  Play();
  StandAt(kInside, 1);
  EXPECT_EQ(Alive(), 0);
}

// Only a hero coming in is judged: one who stays through a wave is not judged again, and one who walks out while
// the area is off has left.
TEST_F(Spawners, ConditionsAreJudgedOnEntryOnly) {
  // Entry needs at least 2 apples and no pie. The hero first comes in with neither, so the apples
  // given inside change nothing until it walks out and in again.
  PlaceSpawner(R"("Conditions": [{"ItemId": 3, "ItemAmount": 2, "Inequality": "EqualGreater"},
                                 {"ItemId": 4, "ItemAmount": 1, "Inequality": "Less"}])");
  Start();
  StandAt(kInside, 0.5f);
  Give(kApple, 2);
  StepSeconds(0.5f);
  EXPECT_EQ(Alive(), 0);
  StandAt(kOutside, 0.1f);
  StandAt(kInside, 0.1f);
  EXPECT_EQ(Alive(), 1);

  KillAll();
  Give(kPie, 1);
  StepSeconds(1.1f);
  EXPECT_EQ(Alive(), 1) << "the next wave comes for a hero who has stayed, whatever it holds now";

  KillAll();
  // Three seconds outlast the cooltime, so the empty area afterwards is due to the pie and not to
  // a wait.
  StandAt(kOutside, 3);
  StandAt(kInside, 3);
  EXPECT_EQ(Alive(), 0) << "a hero who comes back is judged again";
}

TEST_F(Spawners, OneWithoutAnAreaStartsAtOnceAndCanForceAFever) {
  // The null takes the collider away, which leaves the spawner without an area to enter.
  Place("Spawners", "Spawner", "Spawner", kInside, R"("ASpawner": {"ForceFever": true}, "CircleCollider": null)",
        Point("A"));
  Start();
  EXPECT_TRUE(StepUntil([] { return Hero().GetRunning<doing::DFeverState>() != nullptr; }, 5));
  EXPECT_EQ(Alive(), 1);
  // The demand for a fever has to be dropped once it is met.
  EXPECT_FALSE(Named<actor::ASpawner>("Spawner").IsForceFever());
}

TEST_F(Spawners, ABossStopsTheGameForItsEntrance) {
  PlaceSpawner(R"("Loop": false)", Point("A", R"("MonsterId": 201, "MonsterLevel": 3)"));
  Start();
  // StepSeconds goes on while the game's time stands still: it is halted at 3.8 s and runs again
  // by 4.3 s.
  StandAt(kInside, 3.8f);
  EXPECT_EQ(engine::Time::Scale(), 0);
  StepSeconds(0.5f);
  EXPECT_EQ(engine::Time::Scale(), 1);
  ASSERT_EQ(Alive(), 1);
  EXPECT_TRUE(engine::As<controller::CBoss>(TheStage().monsters.front()));
}

// One that comes after a delay is on camera before its doings run, and they still open with its entrance.
TEST_F(Spawners, ALateBossStillOpensWithItsEntrance) {
  PlaceSpawner(R"("Loop": false)", Point("A", R"("MonsterId": 201, "MonsterLevel": 3, "DelaySec": 0.5)"));
  Start();
  StandAt(kInside, 1);
  ASSERT_EQ(Alive(), 1);
  const actor::AModel& model = *TheStage().monsters.front()->GetActor<actor::AMonster>()->Model;
  // The entrance animation is looked for right after time resumes, as it must be the first thing
  // the boss does.
  ASSERT_TRUE(StepUntil([] { return engine::Time::Scale() == 1; }, 5));
  EXPECT_TRUE(StepUntil([&] { return model.CheckNowState("Appear"); }, 0.2f));
}

TEST_F(Spawners, AMonsterThatCannotBeMadeDoesNotHoldADoorShut) {
  PlaceSpawner(R"("Loop": false, "TriggerCustom": "Won")", Point("A", R"("MonsterId": 999)"));
  Place("Triggers", "Won", "CustomTrigger", kInside);
  Start();
  StandAt(kInside, 0.5f);
  // No monster comes for the unknown id, which is reported once. The wave must still count as
  // over, or Won would never complete.
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_TRUE(Named<actor::ATrigger>("Won").IsCompleted);
}

}  // namespace
