#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIObject.h"
#include "game/flow/IPageStartGame.h"

namespace ui {

// A page with a start button, for a title that waits for the player.
class UIPageStartGame : public core::UIPage {
 public:
  engine::Handle<page::IPageStartGame> startGame;
  engine::Handle<engine::Button> Start;  // Optional.

  void ClickStartGame();

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
};

}  // namespace ui
