#pragma once

#include "support/GameTest.h"
#include "world/hero/CPlayer.h"
#include "world/stage/CStage.h"
#include "world/stage/StageAccess.h"

// The game in an arena that holds a few of the shipped stage templates.
class StageTest : public GameTest {
 protected:
  static constexpr int kApple = 3;
  static constexpr int kPie = 4;

  // Puts a node, given as JSON, into one of the stage's containers.
  void Place(const std::string& container, const std::string& name, const std::string& node) {
    std::string& children = containers_[container];
    children += (children.empty() ? "\"" : ", \"") + name + "\": " + node;
  }

  // The same for a template of "Actors/Stage", with the inside of its "Components".
  void Place(const std::string& container, const std::string& name, const std::string& kind, engine::Vec2 at,
             const std::string& components = "", const std::string& children = "") {
    Place(container, name,
          R"({"Extends": "Actors/Stage/)" + kind + R"(", "Position": [)" + std::to_string(at.x) + ", " +
              std::to_string(at.y) + R"(], "Components": {)" + components + R"(}, "Children": {)" + children + "}}");
  }

  void Start() {
    std::string all;
    for (const auto& [name, children] : containers_)
      all.append(all.empty() ? "\"" : ", \"").append(name).append(R"(": {"Children": {)").append(children).append("}}");
    UseArena("{" + all + "}");
    Play(driver::SettledRecord());
  }

  // The first T on or below the stage's node of that name.
  template <class T>
  static T& Named(std::string_view name) {
    return *NodeNamed(name).GetInChildren<T>(engine::Inactive::Include);
  }
  static engine::Node& NodeNamed(std::string_view name) { return *TheStage().AStage->GetNode()->FindDescendant(name); }
  static controller::CStage& TheStage() { return *stage::Current(); }
  static controller::CPlayer& Hero() { return *controller::CPlayer::Current; }
  static int Held(int id) { return stage::Held(ItemCatetory::Currency, id, 1); }
  static void Give(int id, int amount) { FrameworkEx::Inventory()->AddCurrency(id, 1, amount); }

  void StandAt(engine::Vec2 position, float seconds) {
    Hero().SetPosition({position, 0});
    StepSeconds(seconds);
  }

 private:
  std::map<std::string, std::string> containers_;
};
