#pragma once

#include "game/flow/IPageStartGame.h"
#include "game/flow/SceneTitle.h"

namespace page {

// The title's page for a start button. The flow as shipped runs through without entering it.
class PageStartGame : public IPageStartGame {
 public:
  explicit PageStartGame(scene::SceneTitle& title) : scene(title) {}

  engine::Task Enter() override;
  void StartGame() override;

 private:
  scene::SceneTitle& scene;
};

}  // namespace page
