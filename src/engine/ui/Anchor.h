#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Geometry.h"
#include "engine/render/Box.h"

namespace engine {

class FieldSource;

// One of the nine points of a rectangle, or a stretch along it.
enum class Anchor {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  FillTop,
  FillX,
  FillBottom,
  FillLeft,
  FillY,
  FillRight,
  Fill,
};
EnumTable EnumNames(Anchor);

// From (0, 0) at the lower left to (1, 1); the middle along a stretched axis.
Vec2 FractionOf(Anchor anchor);
bool StretchesX(Anchor anchor);
bool StretchesY(Anchor anchor);

// A margin or a padding. Content writes [left, top, right, bottom], or one number for all four.
struct Sides {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;

  Vec2 Total() const { return {Left + Right, Top + Bottom}; }
  Box Inside(const Box& box) const { return {box.Min + Vec2(Left, Bottom), box.Max - Vec2(Right, Top)}; }
  void ReadField(const FieldSource& in);
};

}  // namespace engine
