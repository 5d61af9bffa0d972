#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace actor {

class AUINode;

// Holds a widget over a place in the world. It does so as the canvas is laid out, after the camera has moved; placed
// any earlier, the widget would trail a frame behind during a camera tour.
class UIPin final : public engine::Component, public engine::ILayoutPart {
 public:
  static void Pin(const engine::Component& widget, AUINode* anchor);
  void Arrange() override;

 private:
  engine::Handle<AUINode> anchor_;
};

}  // namespace actor
