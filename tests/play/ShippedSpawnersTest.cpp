#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "game/records/Inventory.h"
#include "support/GameTest.h"
#include "tables/RowEx.h"
#include "world/hero/CPlayer.h"
#include "world/monsters/CMonster.h"
#include "world/stage/CStage.h"
#include "world/stage/StageAccess.h"
#include "world/stage/spawners/ASpawnPoint.h"
#include "world/stage/spawners/ASpawner.h"
#include "world/stage/triggers/AConsumer.h"
#include "world/stage/triggers/ATriggerCustom.h"
#include "world/stage/triggers/TriggerEvents.h"

namespace {

// An ambush of a shipped stage: a spawner of one wave under the event that pauses it once the wave is beaten.
struct Ambush {
  engine::Handle<actor::ASpawner> Spawner;
  std::string Name;
};

class ShippedSpawners : public GameTest {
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
  // The spawners of a stage's keepers, each with the key that its keeper always drops, in the stage's order.
  static std::vector<std::pair<actor::ASpawner*, table::RowItemDrop>> Keepers() {
    std::vector<std::pair<actor::ASpawner*, table::RowItemDrop>> found;
    const auto rows = FrameworkEx::Rows();
    for (actor::ASpawner* spawner : stage::Current()->AStage->GetNode()->GetAllInChildren<actor::ASpawner>())
      for (const actor::ASpawnPoint* point : spawner->GetSpawnPoints())
        for (const auto& drop : table::RowEx::GetRowItemDrops(
                 rows, table::RowEx::GetRowMonster(rows, point->MonsterId, point->MonsterLevel).Drop,
                 table::DropType::Must))
          if (table::RowEx::GetRowItem(rows, drop.ItemCategory, drop.ItemId, drop.ItemLevel).KeyItem)
            found.emplace_back(spawner, drop);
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
  // Starts the game in each stage in turn with a settled record, hands the stage and where the hero starts to visit,
  // and quits; answers how many stages there are.
  int ForEachStage(const std::function<void(int id, engine::Vec3 start)>& visit) {
    int id = Stage::kFirstId;
    for (;; ++id) {
      FinishGuides();
      driver::StoreRecord(driver::SettledRecord(id));
      Play();
      if (Dungeon()->RowStage.Id != id) break;
      visit(id, controller::CPlayer::Current->Position());
      Quit();
    }
    TakeErrors();  // that there is no such stage
    return id - Stage::kFirstId;
  }
  // The trigger whose completion runs the event that wakes a resting spawner.
  static actor::ATrigger* WakerOf(const actor::ASpawner& spawner) {
    const engine::Node& stage = *stage::Current()->AStage->GetNode();
    for (actor::ATriggerEventSpawnerPause* wake :
         stage.GetAllInChildren<actor::ATriggerEventSpawnerPause>(engine::Inactive::Include)) {
      if (wake->IsPause || wake->GetNode()->GetInChildren<actor::ASpawner>(engine::Inactive::Include) != &spawner)
        continue;
      for (actor::ATrigger* trigger : stage.GetAllInChildren<actor::ATrigger>(engine::Inactive::Include))
        if (std::ranges::find(trigger->TriggerEvents, wake, &engine::Handle<actor::TriggerEvent>::Get) !=
            trigger->TriggerEvents.end())
          return trigger;
    }
    return nullptr;
  }
  // Wakes a resting spawner as a player does, by completing the trigger that runs its wake event: a deposit point
  // takes the currency that it asks for, and the wave of an arena that completes a custom trigger is beaten, once it
  // has been woken in its turn.
  bool Wake(actor::ASpawner& spawner) {
    if (!spawner.IsPause) return true;
    actor::ATrigger* trigger = WakerOf(spawner);
    if (!trigger) return false;
    if (auto* deposit = dynamic_cast<actor::AConsumer*>(trigger)) {
      FrameworkEx::Inventory()->AddCurrency(deposit->ItemId, deposit->ItemLevel, deposit->Requirement);
      GoTo(deposit->GetPosition());
    } else {
      const auto spawners = stage::Current()->AStage->GetNode()->GetAllInChildren<actor::ASpawner>();
      const auto wave = std::ranges::find(spawners, trigger, [](actor::ASpawner* s) { return s->TriggerCustom.Get(); });
      if (wave == spawners.end() || !Wake(**wave)) return false;
      GoTo((*wave)->GetPosition());
    }
    return StepUntil(
        [&] {
          KillAll();
          return !spawner.IsPause;
        },
        30);
  }
  // Goes in and waits for its wave.
  bool Meet(actor::ASpawner& keeper) {
    GoTo(keeper.GetPosition());
    return StepUntil([&] { return AliveFrom(keeper) > 0; }, 5);
  }
};

// Each one sends its wave while the hero stands in it, and once the wave is beaten it rests: a hero who comes back
// meets none of its monsters again, however long it stays.
TEST_F(ShippedSpawners, EachAmbushRestsOnceItsWaveIsBeaten) {
  int ambushes = 0;
  const int stages = ForEachStage([&](int id, engine::Vec3 start) {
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
  });
  EXPECT_GT(stages, 1);
  EXPECT_GT(ambushes, 0);
}

// A keeper comes once in a visit while the hero lacks its key: one who has won the key meets it no more, however long
// it stays where the keeper came, and a hero who starts the stage again without the key meets it again.
TEST_F(ShippedSpawners, EachKeeperComesOnceAVisitForAHeroWithoutItsKey) {
  int keepers = 0;
  const int stages = ForEachStage([&](int id, engine::Vec3 start) {
    for (size_t i = 0; i < Keepers().size(); ++i) {
      auto [spawner, key] = Keepers()[i];
      SCOPED_TRACE(fmt::format("stage {}, {}", id, spawner->GetNode()->Name));
      ++keepers;
      const auto held = [key] { return stage::Held(key.ItemCategory, key.ItemId, key.ItemLevel); };
      ASSERT_TRUE(Wake(*spawner)) << "nothing woke it";
      ASSERT_TRUE(Meet(*spawner)) << "no keeper came";
      ASSERT_TRUE(StepUntil(
          [&] {
            KillAll();
            return held() > 0;
          },
          10))
          << "its key was not won";
      ASSERT_FALSE(StepUntil(
          [] {
            KillAll();  // and the rest of its wave
            return false;
          },
          3));
      EXPECT_FALSE(StepUntil(
          [&] {
            if (AliveFrom(*spawner) > 0) return true;
            KillAll();  // whatever else comes here
            return false;
          },
          60))
          << "it came again for a hero with its key";

      // A key that was still on its way when the game was closed is lost.
      FrameworkEx::Inventory()->RemoveItem(key.ItemCategory, key.ItemId, key.ItemLevel, held());
      // Its wake event runs again as the won trigger comes back completed.
      Quit();
      Play();
      EXPECT_FALSE(Keepers()[i].first->IsPause) << "it was not woken again after a restart";
      EXPECT_TRUE(Meet(*Keepers()[i].first)) << "it did not come again after a restart";
      KillAll();
      GoTo(start);
      StepSeconds(1);
    }
  });
  EXPECT_GT(stages, 1);
  EXPECT_GE(keepers, stages);
}

}  // namespace
