#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/flow/SceneDungeon.h"
#include "support/EngineTest.h"
#include "tools/driver/Driver.h"
#include "tools/driver/PreparedSave.h"

// The whole game, from its title on, with a player's hands (see driver::Driver: Tap, PressBack, Steer, StepUntil...).
// Prepare first (Replace, UseArena, engine::Preferences, engine::Services), then call Play:
//
//   UseArena(R"({"Triggers": {"Children": {"Pad": {"Extends": "Actors/Stage/PressPad", "Position": [2, 0]}}}})");
//   Play(driver::SettledRecord());
//
// The test fails on any logged error that it does not take.
class GameTest : public EngineTest, protected driver::Driver {
 protected:
  GameTest();

  // A content file such as "Tables/Cost.json" holds this text, or is missing, for the rest of the test.
  void Replace(const std::string& file, std::optional<std::string> text);
  // Stages 1 and 2 become an open floor without cut scenes, with the hero starting at the origin. The arguments are
  // JSON, merged into the "Children" of "Actors/Stage/Root" and into its AStage.
  void UseArena(const std::string& children = "{}", const std::string& stage = "{}");
  // Marks every tutorial guide as seen. Each stage then starts with the telescope's tour.
  static void FinishGuides();

  // Loads the first scene and runs no frame.
  void Launch(const std::string& scene = "Title");
  // Launches and runs until the hero can be steered; throws when that never comes. A player without a record gets the
  // first skill offer once the starting skill has been learned.
  void Play();
  void Play(const User& record);

  // Quits as a closed window does, and leaves a new engine on the same data folder, `secondsLater`, ready for Play.
  void Quit(double secondsLater = 0);
  // The same with no quit notice, so only what was saved before is kept.
  void Kill(double secondsLater = 0);

  static GameFramework& Root() { return *FrameworkEx::GameFramework(); }
  static core::UIRoot& UI() { return *FrameworkEx::UIRoot(); }
  // The first T of the scene, active or not.
  template <class T>
  static T* Find() {
    return engine::Scene::Root().GetInChildren<T>(engine::Inactive::Include);
  }
  // What the outside services have been told: the text of events.jsonl.
  std::string Events() const;
  // Writes what a player would see, for a look while working on a test.
  static void Screenshot(const std::string& pngFile);

 private:
  std::map<std::string, std::optional<std::string>> replaced_;
};
