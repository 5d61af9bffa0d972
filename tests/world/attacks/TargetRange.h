/*
 * Prepares an arena in which damage can be measured exactly. SetUpRange writes the stage and its
 * tables, plays, and strips the hero of its doings, so it must run before the other helpers, which
 * read the live game. After that a test acts through the hero, reads damage by the index of a
 * dummy and looks for live actors with Out.
 */
#pragma once

#include <fmt/core.h>

#include "framework/GameRoot.h"
#include "game/GameFramework.h"
#include "support/GameTest.h"
#include "world/hero/CPlayer.h"
#include "world/monsters/CMonster.h"
#include "world/stage/CStage.h"

// An arena of dummies that neither move, strike nor die, around a hero with no skill and plain stats.
class TargetRange : public GameTest {
 protected:
  void SetUpRange(std::initializer_list<engine::Vec2> dummies) {
    std::string points;
    for (const engine::Vec2& at : dummies)
      points += fmt::format(R"({}"P{}": {{"Extends": "Actors/Stage/SpawnPoint", "Position": [{}, {}]}})",
                            points.empty() ? "" : ",", points.size(), at.x, at.y);
    UseArena(R"({"Spawners": {"Children": {"Range": {"Components": {"ASpawner": {"Loop": false}}, "Children": {)" +
             points + "}}}}}");
    // A kinematic body and immunity to force keep the dummies in place, so distances hold
    // throughout a test.
    Replace("Dummy.json", R"({"Extends": "Actors/Monster/Base", "Components": {"Body": {"Kind": "Kinematic"}},
                              "Children": {"Model": {"Extends": "Models/Slime"}}})");
    Replace("Tables/Monster.json", R"([
      {"Id": 101, "Level": 1, "Path": "Dummy", "Scale": 1000, "Health": 9000000, "ForceImmune": true},
      {"Id": 4003, "Level": 1, "Path": "Actors/Monster/Emberling", "Scale": 1000, "Attack": 1000, "Health": 99},
      {"Id": 4003, "Level": 5, "Path": "Actors/Monster/Emberling", "Scale": 1000, "Attack": 1000, "Health": 99}])");
    const std::string stats = R"("Id": 1001, "Level": 1, "AttackPower": 1000, "AttackRange": 3200, "AttackSpeed": 1000,
      "Health": 100, "Lucky": 1000, "FeverDuration": 99000, "FeverMaxGuage": 999999)";
    Replace("Tables/CostumeStat.json",
            "[{" + stats + "}, {" + stats + R"(, "Fever": true, "FeverSkillId": 3204, "FeverSkillLevel": 1}])");
    Play(driver::SettledRecord());
    // Has to follow Play, which creates the hero whose doings are removed.
    Hero().ClearDoings();
    StepSeconds(2);
  }

  static controller::CPlayer& Hero() { return *controller::CPlayer::Current; }
  static controller::CMonster& Dummy(size_t index) { return *Dungeon()->CStage->monsters.at(index); }

  // What that dummy has lost since this was last asked.
  static int TakeDamageOf(size_t index) {
    // Healing after the reading makes each call report new damage alone: a second call right after
    // the first returns 0.
    controller::CMonster& dummy = Dummy(index);
    const int lost = dummy.healthable->MaxHealth() - dummy.healthable->Health();
    dummy.SetFullHP();
    return lost;
  }

  // The actors of that kind that are out of their pools.
  template <class Actor>
  static std::vector<engine::Handle<Actor>> Out() {
    auto actors = core::Shortcuts::GameRoot()->GetNode()->GetAllInChildren<Actor>();
    // The search also finds actors that wait in their pools, which must not be counted.
    std::erase_if(actors, [](const auto& actor) { return !actor->IsAlloc; });
    return actors;
  }
};
