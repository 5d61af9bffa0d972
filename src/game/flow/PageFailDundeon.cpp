/*
 * Brings a fallen hero back into the same visit. Enter shows the fail page for a second, revives
 * the hero and sends the camera to it; when the camera is done, Resume saves and asks the scene
 * for the playing page.
 */
#include "game/flow/PageFailDundeon.h"

#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/services/AnalyticsWrapper.h"
#include "game/services/InterstitialAdController.h"
#include "game/services/Sound.h"
#include "ui/hud/UIPagePlayingDungeon.h"
#include "world/camera/CCamera.h"
#include "world/hero/CPlayer.h"

namespace page {

engine::Task PageFailDundeon::Enter() {
  const GameFramework& root = *FrameworkEx::GameFramework();
  root.Sound->StopEventBGM();
  root.Sound->PlayAFX("Failed");
  root.Analytics->FailStage(root.StageData->GetStage().Id());
  UIRoot()->OpenPage<ui::UIPageFailDungeon>();
  co_await engine::Seconds(1);

  dungeon_.CPlayer()->Revival(dungeon_.PlayerStartPoint());
  dungeon_.CCamera->SearchPlayer({this, [this] { Resume(); }});
}

void PageFailDundeon::Resume() {
  GameFramework& root = *FrameworkEx::GameFramework();
  root.Save();
  if (ableAd) root.InterstitialAd->ShowAd();
  dungeon_.RetryDungeon();
  // Set only after the check above, so the first failure passes without an ad.
  ableAd = true;
}

}  // namespace page
