#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UIObject.h"

// HUD pieces that a screen may hold, although the dungeon's does not.
namespace ui {

// Plays the first animator below it each time it is opened.
class UIBoss : public core::UIObject {
 public:
  void OnCreate() override;
  void OnOpen() override;

 private:
  engine::Handle<engine::Animator> animation_;
};

class UIExp : public core::UIHUD {
 public:
  engine::Handle<engine::Slider> slider_exp;
  engine::Handle<engine::Label> text_level;
  engine::Handle<engine::Label> text_exp;

  UIExp* SetLevel(int lv);
  UIExp* SetExp(int cur, int max);
  static float CalcSliderValue(int value, int max);

  void Describe(engine::Fields& f) override;
};

// Takes the first button below it, and hides it.
class UIFever : public core::UIObject {
 public:
  engine::Handle<engine::Button> StartFeverButton;
  engine::Callback<> OnClickStartFever;

  void OnCreate() override;
};

class UITimer : public core::UIHUD {
 public:
  engine::Handle<engine::Label> text_time;
  int cashTime = 0;

  // Shows the seconds as "mm:ss".
  UITimer* SetTime(int time);

  void Describe(engine::Fields& f) override;
};

}  // namespace ui
