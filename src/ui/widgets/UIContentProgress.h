#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Slider.h"
#include "ui/widgets/UITimeReduce.h"

namespace ui {

// The bar that shows how long the skill being learned still takes.
class UIContentProgress : public core::UIObject {
 public:
  engine::Handle<engine::Slider> slider_progress;
  engine::Handle<engine::Label> text_remaintime;
  engine::Handle<ui::UITimeReduce> UITimeReduce;
  engine::Handle<engine::Animator> Animator;  // With the trigger "Complete".
  engine::DateTime Start;
  engine::DateTime End;

  UIContentProgress* SetProgress(int remainSec, float rate);
  // Celebrates for two seconds of scaled time, then calls back.
  void CompletedAnimation(engine::Callback<> completed);
  ui::UITimeReduce* GetTimeReduce() const { return UITimeReduce; }

  void Describe(engine::Fields& f) override;
};

}  // namespace ui
