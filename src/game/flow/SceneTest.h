#pragma once

#include <memory>
#include <vector>

#include "framework/BaseScene.h"
#include "tables/TableLoadable.h"

namespace scene {

// A developer's scene: a hero with no player record, put into whatever engine scene the game was started in.
class SceneTest : public core::BaseScene {
 public:
  std::string GetScenePath() const override { return {}; }

 protected:
  engine::Task OnEnter() override;
  void OnUpdate(float) override {}
  engine::Task OnLeave() override { return {}; }

 private:
  std::vector<std::unique_ptr<page::ILoadable>> loadables;
};

}  // namespace scene
