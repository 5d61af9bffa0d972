#pragma once

#include "framework/ui/UIObject.h"

namespace ui {

// The gamepad's pointer. It shows when it is used, and hides after three idle seconds.
class UICursor : public core::UIObject {
 public:
  engine::Vec2 _velocity;
  float _speed = 500;  // Canvas units a second at full deflection.
  float disappearAt = 0;

  void SetVelocity(engine::Vec2 v);
  // Clicks what a finger there would, so never through a popup's backdrop.
  void Click();

  void Describe(engine::Fields& f) override;
  void OnCreate() override { Close(); }
  void OnFrame() override;

 private:
  void Wake();
};

}  // namespace ui
