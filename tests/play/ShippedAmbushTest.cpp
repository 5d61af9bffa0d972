#include <fmt/format.h>

#include "support/GameTest.h"
#include "world/hero/CPlayer.h"
#include "world/monsters/CMonster.h"
#include "world/stage/CStage.h"
#include "world/stage/StageAccess.h"
#include "world/stage/spawners/ASpawnPoint.h"
#include "world/stage/spawners/ASpawner.h"
#include "world/stage/triggers/ATriggerCustom.h"
#include "world/stage/triggers/TriggerEvents.h"

namespace {

// An ambush of a shipped stage: a spawner of one wave under the event that pauses it once the wave is beaten.
struct Ambush {
  engine::Handle<actor::ASpawner> Spawner;
  std::string Name;
};

class ShippedAmbushes : public GameTest {
 protected:
  static std::vector<Ambush> Ambushes() {
    std::vector<Ambush> found;
    const engine::Node& stage = *stage::Current()->AStage->GetNode();
    for (actor::ATriggerEventSpawnerPause* pause : stage.GetAllInChildren<actor::ATriggerEventSpawnerPause>()) {
      auto* spawner = pause->GetNode()->GetInChildren<actor::ASpawner>();
      if (pause->IsPause && spawner && spawner->HasTrigger() && !spawner->IsLoop())
        found.push_back({spawner, pause->GetNode()->Name});
    }
    return found;
  }
  static size_t Alive() { return stage::Current()->monsters.size(); }
  // Those at home on one of the spawner's points. The next wave of an arena may come from a spawner of its own.
  static size_t AliveFrom(const actor::ASpawner& spawner) {
    size_t from = 0;
    for (const controller::CMonster* monster : stage::Current()->monsters)
      for (const actor::ASpawnPoint* point : spawner.GetSpawnPoints())
        if (monster && point && engine::Distance(monster->StartPos, point->GetPosition()) < 0.01f) ++from;
    return from;
  }
  static void KillAll() {
    while (Alive() > 0) stage::Current()->monsters.front()->Die(nullptr);
  }
  static void GoTo(engine::Vec3 place) { controller::CPlayer::Current->SetPosition(place); }
};

// Each one sends its wave while the hero stands in it, and once the wave is beaten it rests: a hero who comes back
// meets none of its monsters again, however long it stays.
TEST_F(ShippedAmbushes, EachRestsOnceItsWaveIsBeaten) {
  int stages = 0, ambushes = 0;
  for (int id = Stage::kFirstId;; ++id) {
    FinishGuides();
    driver::StoreRecord(driver::SettledRecord(id));
    Play();
    if (Dungeon()->RowStage.Id != id) {
      TakeErrors();  // that there is no such stage
      break;
    }
    ++stages;
    const engine::Vec3 start = controller::CPlayer::Current->Position();
    for (const Ambush& ambush : Ambushes()) {
      SCOPED_TRACE(fmt::format("stage {}, {}", id, ambush.Name));
      ++ambushes;
      // A wave of an arena may have been beaten already, as the wave before it woke it.
      if (!ambush.Spawner->TriggerCustom->IsCompleted) {
        GoTo(ambush.Spawner->GetPosition());
        ASSERT_TRUE(StepUntil([] { return Alive() > 0; }, 5)) << "no wave came";
        ASSERT_TRUE(StepUntil(
            [&] {
              KillAll();
              return ambush.Spawner->IsPause;
            },
            10))
            << "the beaten wave did not pause its spawner";
      }
      GoTo(start);
      StepSeconds(3);
      GoTo(ambush.Spawner->GetPosition());
      StepSeconds(5);
      EXPECT_EQ(AliveFrom(*ambush.Spawner), 0u);
      KillAll();  // the next wave of an arena, if there is one
      GoTo(start);
      StepSeconds(1);
    }
    // Nor after the game has been restarted in the stage, when the won triggers run their events again.
    Quit();
    Play();
    for (const Ambush& ambush : Ambushes()) {
      SCOPED_TRACE(fmt::format("stage {} after a restart, {}", id, ambush.Name));
      GoTo(ambush.Spawner->GetPosition());
      StepSeconds(3);
      EXPECT_EQ(AliveFrom(*ambush.Spawner), 0u);
      GoTo(start);
      StepSeconds(1);
    }
    Quit();
  }
  EXPECT_GT(stages, 1);
  EXPECT_GT(ambushes, 0);
}

}  // namespace
