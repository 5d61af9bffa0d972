#include <fmt/format.h>

#include <set>

#include "game/records/Contents.h"
#include "game/records/Inventory.h"
#include "support/GameTest.h"
#include "world/hero/CPlayer.h"
#include "world/monsters/AMonster.h"
#include "world/monsters/CMonster.h"
#include "world/monsters/attacks/AMonsterAttackUse.h"

namespace {

using controller::CPlayer;

// One attack of one monster, named by its node.
struct Trial {
  table::RowMonster Row;
  std::string Attack;
};

class ShippedMonsters : public GameTest {
 protected:
  // Every attack of every kind in the monster table, so a new monster is tried without being listed here.
  std::vector<Trial> Trials() {
    UseArena();
    Play(Unarmed());
    std::vector<Trial> trials;
    std::set<int> kinds;
    for (const auto& row : FrameworkEx::Rows()->GetRows<table::RowMonster>()) {
      if (!kinds.insert(row.Id).second) continue;
      const engine::Node* monster = Make(fmt::format(R"({{"Extends": "{}", "Active": false}})", std::string(row.Path)));
      if (!monster) {
        ADD_FAILURE() << "monster " << row.Id << ": its template " << std::string(row.Path)
                      << " did not load: " << testing::PrintToString(TakeErrors());
        continue;
      }
      const auto attacks = Attacks(*monster);
      EXPECT_FALSE(attacks.empty()) << row.Id;
      for (const engine::Node* attack : attacks) trials.push_back({row, attack->Name});
    }
    return trials;
  }

  // Starts a new game in which the monster comes up from the south, where a ring of shots has one to spare for the
  // hero, with its other attacks switched off.
  engine::Lease<controller::CMonster> Meet(const Trial& trial) {
    Quit();
    UseArena(fmt::format(R"({{"Spawners": {{"Children": {{"Den": {{"Extends": "Actors/Stage/Spawner",
        "Components": {{"ASpawner": {{"Loop": false}}}},
        "Children": {{"Point": {{"Extends": "Actors/Stage/SpawnPoint", "Position": [0.05, -2],
          "Components": {{"ASpawnPoint": {{"MonsterId": {}, "MonsterLevel": {}, "DelaySec": 2}}}}}}}}}}}}}}}})",
                         trial.Row.Id, trial.Row.Level));
    Play(Unarmed());
    if (!StepUntil([] { return Find<actor::AMonster>() != nullptr; })) return {};
    auto* body = Find<actor::AMonster>();
    for (engine::Node* attack : Attacks(*body->GetNode())) attack->SetActive(attack->Name == trial.Attack);
    return engine::As<controller::CMonster>(body->Controller.Get());
  }

 private:
  // A hero without any skill would be handed the knife, so this one knows a harmless one.
  static User Unarmed() {
    constexpr int kLuck = 3207;
    User user{.Idx = "unarmed"};
    Inventory{user}.LearnSkill(kLuck, 1);
    Contents{user}.StartContent(ContentCatetory::LearnSkill, kLuck, 1, 24 * 3600);
    return user;
  }

  static std::vector<engine::Node*> Attacks(const engine::Node& monster) {
    std::vector<engine::Node*> attacks;
    for (const auto& child : monster.Children())
      if (child->Get<actor::AMonsterAttack>()) attacks.push_back(child.get());
    return attacks;
  }
};

TEST_F(ShippedMonsters, EveryAttackTellsOnAStandingHeroAndItsMonsterDiesCleanly) {
  const auto trials = Trials();
  ASSERT_FALSE(trials.empty());
  for (const Trial& trial : trials) {
    SCOPED_TRACE(fmt::format("{} {}", std::string(trial.Row.Path), trial.Attack));
    const auto monster = Meet(trial);
    ASSERT_TRUE(monster);
    CPlayer& hero = *CPlayer::Current;
    const auto hurt = [&] { return hero.healthable->Health() < hero.GetMaxHealth(); };
    const engine::Node& body = *monster->GetActor<actor::AMonster>()->GetNode();

    if (body.GetInChildren<actor::AMonsterFever>()) {
      EXPECT_TRUE(StepUntil([&] { return monster->BonusMoveSpeed > 0; }));
    } else if (body.GetInChildren<actor::AMonsterAttackDie>()) {
      EXPECT_TRUE(StepUntil([&] { return engine::Distance(monster->Position(), hero.Position()) < 1; }));
      EXPECT_FALSE(hurt());
      monster->Die(&hero);
      EXPECT_TRUE(StepUntil(hurt, 3));
    } else {
      // A shower falls at random, and may need several goes to find the hero.
      EXPECT_TRUE(StepUntil(hurt, 120));
    }

    if (monster && !monster->IsDie()) monster->Die(&hero);
    EXPECT_TRUE(StepUntil([&] { return !monster; }));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

}  // namespace
