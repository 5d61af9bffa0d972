#pragma once

#include "engine/ui/Pointers.h"
#include "framework/ui/UIObject.h"

namespace ui {

// The stick that steers the hero. A touch anywhere in its rectangle pulls the knob that way from the base.
class Joystick : public core::IUserInput, public engine::IPointerHandler {
 public:
  engine::Handle<engine::Node> frame;  // The base.
  engine::Handle<engine::Node> lever;  // The knob; its local position is its deflection.
  float leverRange = 1;                // How far the knob goes, in canvas units.
  engine::Vec2 inputVector;
  engine::Vec2 startPosition;
  float ClickSec = 0;

  engine::Vec2 LeverPosition() const override { return inputVector; }
  void EndControl() override { SetLever({}); }
  void StartControl(const engine::Pointer& event);
  void ControlLever(const engine::Pointer& event);
  // For keys and gamepads.
  void Move(engine::Vec2 move);

  // A hidden joystick still steers.
  bool IsShow() const;
  void SetIsShow(bool show);

  void TelecopeGuide();
  // A fire button has nothing to do on the stick; it only leaves a trace in the log.
  void OnFire();

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { EndControl(); }
  void OnPointerDown(const engine::Pointer& event) override;
  void OnDrag(const engine::Pointer& event) override;
  void OnPointerUp(const engine::Pointer& event) override;

 private:
  void AdvanceGuides();
  bool TalkToHeroAt(engine::Vec2 point);
  engine::Vec2 WithinRange(engine::Vec2 offset) const;
  void SetLever(engine::Vec2 vector);

  int finger_ = 0;  // The latest one steers, so that a thumb resting beside it does not.
};

}  // namespace ui
