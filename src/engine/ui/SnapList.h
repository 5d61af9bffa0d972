#pragma once

#include "engine/ui/Glide.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Rect.h"

namespace engine {

// A row of panels that is swiped sideways and comes to rest with one of them in the middle.
// A tap on a side panel, or the wheel, brings another there too.
class SnapList final : public Component, public IScroller, public ILayoutPart {
 public:
  Handle<Node> Content;    // Its active children are the panels; the list sets their position and scale.
  float Pitch = 200;       // From one panel's middle to the next.
  float SideScale = 0.8f;  // The size of the panels that are not in the middle.

  // The player has chosen the panel at that index.
  Event<int> OnPanelCentered;

  int Count() const;
  int Centered() const { return centered_; }
  // Puts that panel in the middle at once, and reports nothing.
  void GoToPanel(int index);
  // Glides on by that many panels, as if the player had swiped.
  void Step(int panels) { Choose(static_cast<float>(centered_ + panels)); }

  void Describe(Fields& f) override;
  void OnDisable() override { glide_ = {}; }
  void OnFrame() override;
  void Arrange() override;
  void OnPointerDown(const Pointer&) override { glide_.Hold(); }
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer&) override;
  void OnPointerClick(const Pointer& pointer) override;
  void OnWheel(Vec2 notches) override;

 private:
  int Nearest(float position) const;
  void Choose(float position);

  int centered_ = 0;
  float position_ = 0;  // In panels.
  bool dragged_ = false;
  Glide glide_;
};

}  // namespace engine
