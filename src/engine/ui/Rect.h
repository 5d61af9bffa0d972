#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

// The rectangle of a UI node. The node's local position is the offset of the pivot from the anchor.
class Rect final : public Component {
 public:
  engine::Anchor Anchor = Anchor::Center;  // Where in the parent's rectangle it hangs.
  Vec2 Size{100, 100};                     // Unused along a stretched axis.
  Sides Margin;                            // The gaps to the parent's edges, along a stretched axis.
  Vec2 Pivot{-1, -1};                      // The node's origin, from 0 to 1; when negative, the anchor's own point.
  float Reach = 1;                         // The share of its width that it keeps, from the left. Sliders set it.

  // A node's rectangle in its own space: its Rect's, else its parent's, else the screen's.
  static Box Of(const Node* node);
  // The upright box round that rectangle on the canvas.
  static Box OnCanvas(const Node& node);
  // Whether a point of the canvas lies in that rectangle. Nothing lies in one that is scaled to nothing.
  static bool Contains(const Node& node, Vec2 point);

  Box Local() const;
  // The point of the parent that the anchor gives the pivot.
  Vec2 AnchorPoint() const;
  // Hangs the node from its anchor, unless its parent arranges it.
  void Place();

  void Describe(Fields& f) override;
  void OnEnable() override { Place(); }
  void OnReparent() override { Place(); }

 private:
  Vec2 PivotFraction() const;
};

// A component that takes part in laying out. See Canvas::LayOut.
class ILayoutPart {
 public:
  // Sets its own size from its descendants, which have been measured already.
  virtual void Measure() {}
  // Places its descendants; its own size is settled.
  virtual void Arrange() {}
  // True when Arrange, and not their anchors, says where the node's children go.
  virtual bool PlacesChildren() const { return false; }

 protected:
  ~ILayoutPart() = default;
};

}  // namespace engine
