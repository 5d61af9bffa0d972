#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointers.h"

namespace engine {

// What buttons and toggles share: they give under the finger. That is only drawn, so the node's own scale stays
// free for tweens, and the touch area does not shrink away from the finger.
class Pressable : public Component, public IPointerHandler {
 public:
  bool Interactable = true;  // When false it is drawn faded and ignores taps.
  float PressScale = 0.93f;  // Its size while held.

  float ShownScale() const { return 1 + (PressScale - 1) * depth_; }

  void Describe(Fields& f) override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPointerDown(const Pointer&) override;
  void OnPointerUp(const Pointer&) override { held_ = false; }
  void OnPointerClick(const Pointer&) override;

 private:
  virtual void OnTap() = 0;

  bool held_ = false;
  float depth_ = 0;
};

}  // namespace engine
