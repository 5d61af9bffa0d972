#pragma once

#include <memory>

#include "framework/BaseScene.h"

namespace scene {

// Loads the tables and logs in behind the title overlay, then goes on to the next scene by itself.
class SceneTitle : public core::BaseScene {
 public:
  explicit SceneTitle(std::shared_ptr<core::BaseScene> nextScene) : NextScene(std::move(nextScene)) {}

  std::shared_ptr<core::BaseScene> NextScene;

  std::string GetScenePath() const override { return "Game/Scenes/Title"; }

 protected:
  engine::Task OnEnter() override;
  void OnUpdate(float) override {}
  engine::Task OnLeave() override { return {}; }
};

}  // namespace scene
