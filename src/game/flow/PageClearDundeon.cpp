/*
 * Carries a won stage over to the next visit. Enter reports the clear, plays the end cut scene if
 * a loader is found and starts the loading screen, whose callback runs MoveOn. MoveOn then updates
 * the record, saves it and loads a new dungeon scene.
 */
#include "game/flow/PageClearDundeon.h"

#include "engine/scene/Node.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/services/AnalyticsWrapper.h"
#include "game/services/AppEventsWrapper.h"
#include "game/services/CBeginnerQuest.h"
#include "game/services/InterstitialAdController.h"
#include "game/services/Sound.h"
#include "ui/hud/UIPagePlayingDungeon.h"
#include "ui/transitions/UICutSceneLoader.h"
#include "ui/transitions/UILoading.h"

namespace page {
namespace {

constexpr int kLastTutorialStage = 5;

}  // namespace

engine::Task PageClearDundeon::Enter() {
  const GameFramework& root = *FrameworkEx::GameFramework();
  const int stageId = root.StageData->GetStage().Id();
  dungeon_.CBeginnerQuest->StageClear(stageId);
  root.Analytics->ClearStage(stageId);
  UIRoot()->OpenPage<ui::UIPageClearDungeon>();
  root.Sound->StopEventBGM();
  root.Sound->PlayAFX("DungeonClear");
  const auto findLoader = [] {
    return UIRoot()->GetNode()->GetInChildren<ui::UICutSceneLoader>(engine::Inactive::Include);
  };
  // The cut scene's art is made in the background during the pause.
  if (auto* loader = findLoader(); loader && !dungeon_.RowStage.EndCutScene.empty())
    loader->OrderAhead(dungeon_.RowStage.EndCutScene);
  co_await engine::Seconds(1);

  // Looked up again, as the pointer found before the pause may no longer hold. Without a loader
  // the cut scene is skipped.
  if (auto* loader = findLoader()) {
    // Raised before the call, so that a callback that runs at once still ends the wait below.
    waitCutScene_ = true;
    loader->ReadyAction(dungeon_.RowStage.EndCutScene, false, {this, [this] { waitCutScene_ = false; }});
    co_await engine::While([this] { return waitCutScene_; });
  }
  ui::UILoading::Current->StartLoading({this, [this, stageId] { MoveOn(stageId); }});
}

void PageClearDundeon::MoveOn(int stageId) {
  GameFramework& root = *FrameworkEx::GameFramework();
  if (stageId == kLastTutorialStage) {
    root.Analytics->CompletedTutorial();
    root.AppEvents->CompletedTutorial();
  }
  // Both changes to the record come before the save, so that one write holds them. The new scene
  // picks its stage from this record.
  root.Inventory->ResetStageCurrency();
  root.StageData->StageClear();
  root.Save();
  if (dungeon_.RowStage.ClearAd) root.InterstitialAd->ShowAd();
  root.LoadScene(std::make_shared<scene::SceneDungeon>());
}

}  // namespace page
