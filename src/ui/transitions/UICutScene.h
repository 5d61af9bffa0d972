#pragma once

#include <string>

#include "framework/ui/UIObject.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace ui {

// The root of a cut scene. Its animation ends it with the event "FinishCutScene".
class UICutScene : public core::UIObject {
 public:
  engine::Callback<> onFinish;
  engine::Handle<engine::Animator> Animator;  // plays by itself
  engine::Handle<engine::Button> Skip;
  float SkipSec = 3;   // real seconds before the skip button shows
  std::string BGM;     // the sound key of its music; empty for none
  float StartSec = 0;  // the real time at which it was enabled

  void Describe(engine::Fields& f) override;

  void FinishCutScene();

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnMessage(std::string_view message) override;
};

}  // namespace ui
