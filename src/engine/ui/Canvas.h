#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/Rect.h"

namespace engine {

// The root of a screen's UI. Its node sits in the middle of the screen, which is its rectangle.
class Canvas final : public Overlay {
 public:
  // The frontmost node at a point that takes or stops touches, on any canvas; null when there is none.
  static Node* Raycast(Vec2 point);

  // Settles the sizes and places in a subtree now. It happens anyway at the end of every frame.
  static void LayOut(Node& node);
  static void LayOutAll();

  void OnEnable() override;
  void OnDisable() override;
  void Draw(Painter& painter) override;
};

}  // namespace engine
