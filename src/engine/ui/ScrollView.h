#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Glide.h"
#include "engine/ui/Pointers.h"

namespace engine {

// A window on something taller, which is dragged, flung or wheeled up and down. It starts at the top when enabled.
class ScrollView final : public Component, public IScroller {
 public:
  Handle<Node> Content;  // A child that hangs from the top edge.

  // How far down the content the window is.
  float Offset() const { return offset_; }
  // The furthest the window goes down: 0 when the content fits.
  float Range() const;
  // Stops at the ends.
  void ScrollTo(float offset);

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnFrame() override;
  void OnPointerDown(const Pointer&) override { glide_.Hold(); }
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override { glide_.Release(); }
  void OnWheel(Vec2 notches) override;

 private:
  float offset_ = 0;
  Glide glide_;
};

}  // namespace engine
