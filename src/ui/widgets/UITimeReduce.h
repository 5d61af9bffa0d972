#pragma once

#include "engine/tasks/Tween.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIObject.h"

namespace ui {

// The button that cuts the learning time. It sits on the button's node.
class UITimeReduce : public core::UIObject {
 public:
  engine::Handle<engine::Label> text;         // The caption.
  engine::Handle<engine::Label> text_amount;  // The uses that are left.
  engine::Callback<> OnClick;
  engine::Tween seq;

  UITimeReduce* SetDefaultStyle(int amount, int max) { return SetStyle("TimeReduce1")->SetAmount(amount, max); }
  UITimeReduce* SetMiniteStyle(int amount, int max) { return SetStyle("TimeReduce2")->SetAmount(amount, max); }
  UITimeReduce* SetImmediatelyStyle() { return SetStyle("TimeReduce3")->SetAmount(0, 0); }
  UITimeReduce* SetAmount(int amount, int max);

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnOpen() override;
  void OnEnable() override;
  void OnDisable() override { seq.Kill(); }

 private:
  UITimeReduce* SetStyle(std::string_view caption);
};

}  // namespace ui
