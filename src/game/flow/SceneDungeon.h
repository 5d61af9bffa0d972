#pragma once

#include "engine/base/Callback.h"
#include "framework/BaseScene.h"
#include "tables/rows/StageRows.h"

namespace controller {
class CAds;
class CBeginnerQuest;
class CCamera;
class CPlayer;
class CStage;
}  // namespace controller

namespace scene {

// How the world ends or resumes a run.
class IDungeonController {
 public:
  virtual void ClearDungeon() = 0;
  virtual void FailDungeon() = 0;
  virtual void RetryDungeon() = 0;

 protected:
  ~IDungeonController() = default;
};

// One visit to the record's current stage, run through the pages "ready", "playing", "clear" and "fail".
class SceneDungeon : public core::BaseScene, public IDungeonController {
 public:
  table::RowStage RowStage;
  engine::Handle<controller::CStage> CStage;
  engine::Handle<controller::CAds> CAds;
  engine::Handle<controller::CBeginnerQuest> CBeginnerQuest;
  engine::Handle<controller::CCamera> CCamera;
  engine::Callback<> OnOpenBeginnerQuest;  // Set by the quest tab.

  controller::CPlayer* CPlayer() const;
  // True while the playing page is current, its opening camera tour included.
  bool IsPlayingGame() const { return playing_ && SMPrecessor.Current == playing_; }

  // The end of the ready page.
  void StartDungeon();
  // A clear is final: from the first call on, nothing else changes the page.
  void ClearDungeon() override;
  void FailDungeon() override;
  void RetryDungeon() override;

  void OpenBeginnerQuest() { OnOpenBeginnerQuest(); }
  // Builds the hero again where it stands, in the costume that is equipped now.
  void ReloadPlayer();
  // The last checkpoint walked through.
  engine::Vec3 PlayerStartPoint() const;

  std::string GetScenePath() const override { return "Game/Scenes/Dungeon"; }

 protected:
  engine::Task OnEnter() override;
  void OnUpdate(float) override {}
  engine::Task OnLeave() override;

 private:
  void BuildStage();
  void SpawnPlayer(engine::Vec3 position);

  engine::Handle<core::IStateMachine> playing_;
  bool started_ = false;
  bool cleared_ = false;
};

}  // namespace scene
