/*
 * Turns anchors into names, fractions of a rectangle and stretch flags, and reads Sides from
 * content. The arithmetic and the range checks rest on the order of the enumerators, so a new one
 * can't simply be put in between.
 */
#include "engine/ui/Anchor.h"

#include "engine/base/FieldSource.h"

namespace engine {

EnumTable EnumNames(Anchor) {
  using enum Anchor;
  static constexpr EnumEntry kNames[] = {
      {TopLeft, "TopLeft"},         {Top, "Top"},         {TopRight, "TopRight"},     {Left, "Left"},
      {Center, "Center"},           {Right, "Right"},     {BottomLeft, "BottomLeft"}, {Bottom, "Bottom"},
      {BottomRight, "BottomRight"}, {FillTop, "FillTop"}, {FillX, "FillX"},           {FillBottom, "FillBottom"},
      {FillLeft, "FillLeft"},       {FillY, "FillY"},     {FillRight, "FillRight"},   {Fill, "Fill"}};
  return kNames;
}

Vec2 FractionOf(Anchor anchor) {
  // Each run of three values steps from left to right, or from top to bottom.
  const int value = static_cast<int>(anchor);
  const int column = value % 3;
  const int row = value / 3;
  const float step = static_cast<float>(column) / 2;
  // TopLeft is 0, column 0 and row 0, which gives (0, 1); BottomRight is 8, column 2 and row 2,
  // which gives (1, 0).
  if (anchor <= Anchor::BottomRight) return {step, 1 - static_cast<float>(row) / 2};
  // FillBottom is 11, column 2: x is stretched and becomes 0.5, y is 1 - 1 = 0. Fill is 15 and
  // stretches both ways, which gives (0.5, 0.5).
  return {StretchesX(anchor) ? 0.5f : step, StretchesY(anchor) ? 0.5f : 1 - step};
}

bool StretchesX(Anchor anchor) {
  return (anchor >= Anchor::FillTop && anchor <= Anchor::FillBottom) || anchor == Anchor::Fill;
}

// Fill comes last, so this one comparison takes it in as well.
bool StretchesY(Anchor anchor) { return anchor >= Anchor::FillLeft; }

void Sides::ReadField(const FieldSource& in) {
  if (in.IsNumber()) {
    Left = Top = Right = Bottom = in.Get<float>();
    return;
  }
  if (in.Count() != 4) in.Fail("expected [left, top, right, bottom]");
  *this = {in.At(0).Get<float>(), in.At(1).Get<float>(), in.At(2).Get<float>(), in.At(3).Get<float>()};
}

}  // namespace engine
