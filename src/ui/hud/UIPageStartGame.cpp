/*
 * Hands a press of the start button to the object set as startGame, and lets the press go when
 * none is set.
 */
#include "ui/hud/UIPageStartGame.h"

#include "engine/base/Fields.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {

const engine::Registered<UIPageStartGame> registeredPageStartGame{"UIPageStartGame"};

void UIPageStartGame::Describe(engine::Fields& f) { f("Start", Start); }

void UIPageStartGame::OnCreate() {
  UIObjectEx::AddListener(Start, [this] { ClickStartGame(); });
}

void UIPageStartGame::ClickStartGame() {
  if (startGame) startGame->StartGame();
}

}  // namespace ui
