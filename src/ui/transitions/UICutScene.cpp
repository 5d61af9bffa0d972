/*
 * Runs a cut scene from the moment it is enabled to its end. Enabling notes the real time, hides
 * the skip button and starts the music if a key is set; the frame check then brings the button up.
 * The button and the animation's message both lead to FinishCutScene, which stops the event music
 * and tells the owner through onFinish.
 */
#include "ui/transitions/UICutScene.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "framework/Logger.h"
#include "game/FrameworkEx.h"
#include "game/services/Sound.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {

const engine::Registered<UICutScene> registered{"UICutScene"};

void UICutScene::Describe(engine::Fields& f) {
  f("Animator", Animator);
  f("Skip", Skip);
  f("SkipSec", SkipSec);
  f("BGM", BGM, engine::Refers::Sound);
}

void UICutScene::OnCreate() {
  UIObjectEx::AddListener(Skip, [this] { FinishCutScene(); });
}

void UICutScene::OnEnable() {
  StartSec = engine::Time::Real();
  Skip->GetNode()->SetActive(false);
  if (GameFramework* root = FrameworkEx::GameFramework(); root && !BGM.empty()) root->Sound->PlayEventBGM(BGM);
}

void UICutScene::OnFrame() {
  // Measured in real time, so a paused game doesn't hold the button back: enabled at 10 with
  // SkipSec 3, it shows from 13 on.
  if (engine::Time::Real() >= StartSec + SkipSec) Skip->GetNode()->SetActive(true);
}

void UICutScene::OnMessage(std::string_view message) {
  if (message == "FinishCutScene") FinishCutScene();
}

void UICutScene::FinishCutScene() {
  if (GameFramework* root = FrameworkEx::GameFramework()) root->Sound->StopEventBGM();
  // A skip may be followed by the animation's own event; the second ending must not call the owner
  // again.
  onFinish.CallOnce();
  core::Logger::Log("Finished");
}

}  // namespace ui
