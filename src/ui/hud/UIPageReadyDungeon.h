#pragma once

#include "engine/tasks/Task.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIObject.h"

namespace ui {

// Plays the stage's opening cut scene and uncovers the screen, then lets the run begin.
class UIPageReadyDungeon : public core::UIPage {
 public:
  engine::Handle<engine::Label> text_countDown;
  engine::Callback<> onStart;

  void Describe(engine::Fields& f) override;
  void OnOpen() override;

 private:
  engine::Task Ready();

  bool inCutScene_ = false;
  bool revealing_ = false;
};

}  // namespace ui
