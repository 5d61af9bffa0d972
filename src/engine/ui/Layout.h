#pragma once

#include "engine/ui/Rect.h"

namespace engine {

enum class Flow { Row, Column, Grid };
EnumTable EnumNames(Flow);

// Lines up its node's active children that have a Rect. A child's local position is an offset from its place.
class Layout final : public Component, public ILayoutPart {
 public:
  engine::Flow Flow = Flow::Row;
  int Columns = 3;                // The children in each row of a grid.
  Vec2 Spacing;                   // The gaps between neighbours.
  Sides Padding;                  // The gaps to its own edges.
  Anchor Align = Anchor::Center;  // Where the children sit in the room that is left.
  bool Fit = false;               // Whether its own Rect takes the size of the children.

  void Describe(Fields& f) override;
  void OnEnable() override;
  void Measure() override;
  void Arrange() override;
  bool PlacesChildren() const override { return true; }

 private:
  struct Line {
    size_t End;  // The index of the first child after it.
    Vec2 Size;
  };
  // The line that starts at that child; of no size when no child is left to place.
  Line LineFrom(size_t first) const;
  Vec2 BlockSize() const;
};

}  // namespace engine
