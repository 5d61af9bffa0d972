#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class CanvasGroup;
class Image;
class Label;
class Slider;
class VideoPlayer;
}  // namespace engine

namespace ui {

// The title, with the loading bar. It covers the screen until the first stage is ready, then wipes itself away.
class Fade : public engine::Component {
 public:
  static inline engine::Handle<Fade> Current;

  engine::Handle<engine::Node> ChildRoot;  // holds all that is shown
  engine::Handle<engine::Node> Title;      // the logo and the hero, with a canvas group
  engine::Handle<engine::CanvasGroup> canvasgroup_title;
  engine::Handle<engine::Slider> slider_progress;  // its node has a canvas group
  engine::Handle<engine::CanvasGroup> canvasgroup_slider;
  engine::Handle<engine::Label> text_message;      // under the slider
  engine::Handle<engine::Image> StartGame;         // the backdrop, wiped by "_ClipUvUp"
  engine::Handle<engine::Animator> KnifeAnimator;  // has the trigger "Throw"
  engine::Handle<engine::VideoPlayer> Video;       // the torches and embers; may be absent
  engine::Handle<engine::Node> Intro;              // shown only until the first frame
  engine::Handle<engine::Node> ErrorPanel;         // inactive until something goes wrong
  engine::Handle<engine::Label> text_error;        // on that panel

  void Describe(engine::Fields& f) override;

  void StartTitle(engine::Callback<> onCompleted);
  void SetLoadPercent(int percent, std::string_view message);
  // Says why the game can't start. The text is shown as given, since the tables may be what failed.
  void ShowError(std::string_view text);
  // Reveals the scene beneath, and destroys the overlay.
  void FadeIn(engine::Callback<> onCompleted);
  void ThrowAni();

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
};

}  // namespace ui
