/*
 * Runs the loading screen: a title and progress bar that appear together, an error panel, and a
 * closing animation that wipes the backdrop away. Current holds the one live instance, which
 * survives scene changes. FadeIn ends its life by hiding the node, calling back, clearing Current
 * and destroying the node.
 */
#include "ui/transitions/Fade.h"

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/base/Fields.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace ui {
namespace {

const engine::Registered<Fade> registered{"Fade"};

constexpr float kAppearSeconds = 0.3f;
constexpr float kThrowSeconds = 0.5f;
constexpr float kWipeSeconds = 0.25f;
constexpr float kVanishSeconds = 0.5f;

engine::Motion FadeTo(engine::CanvasGroup* group, float alpha, float seconds) {
  return engine::tween::Field(group, &engine::CanvasGroup::Alpha, alpha, seconds);
}

}  // namespace

void Fade::Describe(engine::Fields& f) {
  f("ChildRoot", ChildRoot);
  f("Title", Title);
  f("slider_progress", slider_progress);
  f("text_message", text_message);
  f("StartGame", StartGame);
  f("KnifeAnimator", KnifeAnimator);
  f("Video", Video);
  f("Intro", Intro);
  f("ErrorPanel", ErrorPanel);
  f("text_error", text_error);
}

void Fade::OnCreate() {
  // A second copy created while one is live removes itself and leaves Current alone.
  if (Current) return GetNode()->Destroy();
  Current = this;
  GetNode()->KeepAcrossScenes();
  canvasgroup_title = Title->Get<engine::CanvasGroup>();
  canvasgroup_slider = slider_progress->GetNode()->Get<engine::CanvasGroup>();
  // Both groups start invisible, which gives StartTitle something to fade in from.
  canvasgroup_title->Alpha = canvasgroup_slider->Alpha = 0;
  engine::Screen::Prewarm(*GetNode());
  if (Video) Video->Play();
}

void Fade::OnEnable() { canvasgroup_title->Alpha = canvasgroup_slider->Alpha = 0; }

void Fade::OnFrame() {
  // The intro stays up until this screen gets its first frame; later calls just repeat the same
  // state.
  if (Intro) Intro->SetActive(false);
}

void Fade::StartTitle(engine::Callback<> onCompleted) {
  engine::Sequence(this)
      .Append(FadeTo(canvasgroup_title, 1, kAppearSeconds))
      .Join(FadeTo(canvasgroup_slider, 1, kAppearSeconds))
      .OnComplete(std::move(onCompleted));
}

void Fade::SetLoadPercent(int percent, std::string_view message) {
  // The slider takes a fraction: 45 becomes 0.45. Without the cast, 45 / 100 would be an integer
  // division and give 0.
  slider_progress->SetValue(static_cast<float>(percent) / 100);
  text_message->SetText(fmt::format("{} {}%", message, percent));
}

void Fade::ShowError(std::string_view text) {
  // The error takes the place of the progress bar, and nothing in this class shows the bar again.
  slider_progress->GetNode()->SetActive(false);
  ErrorPanel->SetActive(true);
  text_error->SetText(text);
}

void Fade::FadeIn(engine::Callback<> onCompleted) {
  if (Video) Video->Stop();
  ThrowAni();
  engine::Image* backdrop = StartGame;
  // Waits 0.5 seconds for the throw, wipes the backdrop for 0.25 and fades the title for 0.5, so
  // the callback comes after 1.25 seconds. The progress bar's fade has no length, so it vanishes
  // as the wipe starts.
  engine::Sequence(this)
      .With(engine::Ease::OutCirc)
      .AppendInterval(kThrowSeconds)
      .Append(engine::tween::Value(
          backdrop, [backdrop] { return backdrop->Material.GetFloat("_ClipUvUp"); },
          [backdrop](float wiped) { backdrop->Material.SetFloat("_ClipUvUp", wiped); }, 1, kWipeSeconds))
      .Join(FadeTo(canvasgroup_slider, 0, 0))
      .Append(FadeTo(canvasgroup_title, 0, kVanishSeconds))
      .OnComplete([this, onCompleted = std::move(onCompleted)] {
        // The node is hidden before the callback, so this screen no longer covers what the
        // callback starts. Current still points here during that call and is cleared before the
        // node is destroyed, which lets a later instance take the place.
        GetNode()->SetActive(false);
        onCompleted();
        Current = nullptr;
        GetNode()->Destroy();
      });
}

void Fade::ThrowAni() { KnifeAnimator->SetTrigger("Throw"); }

}  // namespace ui
