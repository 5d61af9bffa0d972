/*
 * Opens the start page with itself as the button's target, and also tries the login straight away.
 * The next scene loads only when the login succeeds.
 */
#include "game/flow/PageStartGame.h"

#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "ui/hud/UIPageStartGame.h"

namespace page {

engine::Task PageStartGame::Enter() {
  if (auto* page = UIRoot()->OpenPage<ui::UIPageStartGame>()) page->startGame = this;
  StartGame();
  return {};
}

void PageStartGame::StartGame() {
  FrameworkEx::GameFramework()->Login([this](bool succeed, const std::string&) {
    if (succeed) Framework()->LoadScene(scene.NextScene);
  });
}

}  // namespace page
