/*
 * Holds back the start of the stage until the screen is uncovered and any opening cut scene has
 * ended. Opening the page starts a coroutine; two flags, each cleared by a callback, tell it when
 * to call onStart.
 */
#include "ui/hud/UIPageReadyDungeon.h"

#include "engine/base/Fields.h"
#include "framework/ui/UIRoot.h"
#include "ui/menus/CurrentStage.h"
#include "ui/transitions/Fade.h"
#include "ui/transitions/UICutSceneLoader.h"
#include "ui/transitions/UILoading.h"

namespace ui {

const engine::Registered<UIPageReadyDungeon> registeredPageReadyDungeon{"UIPageReadyDungeon"};

void UIPageReadyDungeon::Describe(engine::Fields& f) { f("text_countDown", text_countDown); }

void UIPageReadyDungeon::OnOpen() {
  UIPage::OnOpen();
  Ready();
}

engine::Task UIPageReadyDungeon::Ready() {
  text_countDown->SetText("");

  if (auto* loader = UIRoot()->GetNode()->GetInChildren<UICutSceneLoader>()) {
    // Set before the call, so that a callback that comes at once isn't overwritten.
    inCutScene_ = true;
    loader->ReadyAction(CurrentStageRow().StartCutScene, true, {this, [this] { inCutScene_ = false; }});
  }

  // With neither cover present this is false, and only the cut scene is waited for. A fade takes
  // precedence over the loading screen.
  revealing_ = Fade::Current || UILoading::Current;
  const engine::Callback<> revealed{this, [this] { revealing_ = false; }};
  if (Fade::Current)
    Fade::Current->FadeIn(revealed);
  else if (UILoading::Current)
    UILoading::Current->EndLoading(revealed);

  // Whoever opens the page sets onStart afterwards, so it must not be called at once.
  co_await engine::NextFrame();
  // Both may run at the same time, so the wait ends with the later one.
  co_await engine::While([this] { return revealing_ || inCutScene_; });
  onStart();
}

}  // namespace ui
