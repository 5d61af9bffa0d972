/*
 * Draws a sprite into its node's rectangle in the way its mode asks for. Some modes move or clip
 * the painter and leave it so, relying on the scope that Canvas opens around each renderer. The
 * partial modes cut the stretched picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include "engine/base/Fields.h"
#include "engine/render/Painter.h"
#include "engine/ui/Rect.h"

namespace engine {

const Registered<Image> registeredImage{"Image"};

EnumTable EnumNames(ImageMode) {
  using enum ImageMode;
  static constexpr EnumEntry kNames[] = {{Stretch, "Stretch"}, {Fit, "Fit"},     {Native, "Native"},
                                         {FillX, "FillX"},     {FillY, "FillY"}, {Radial, "Radial"}};
  return kNames;
}

void Image::Describe(Fields& f) {
  Figure::Describe(f);
  f("Mode", Mode);
  f("Fill", Fill);
  f("Blocks", Blocks);
}

void Image::Draw(Painter& painter) {
  if (Color.A <= 0) return;
  const Box box = Rect::Of(GetNode());
  const float fill = Fill > 0 ? std::min(Fill, 1.0f) : 0;
  switch (Mode) {
    case ImageMode::Stretch:
      return DrawOver(box, painter);
    case ImageMode::Fit:
      if (Sprite) {
        const Vec2 room = box.Size() / Sprite.Size();
        // The tighter direction decides: a 20 by 20 sprite in a box of 100 by 50 has room for 5
        // and 2.5, and is scaled by 2.5.
        const float scale = std::min(room.x, room.y);
        // Brings the centre of the sprite's bounds, not its pivot, to the centre of the box.
        painter.Concat(Transform::Of(box.Center() - Sprite.Bounds().Center() * scale, 0, Vec2(scale)));
      }
      [[fallthrough]];
    case ImageMode::Native:
      if (Sprite) painter.DrawSprite(Sprite, Color, Material, Poses());
      return;
    case ImageMode::FillX:
    case ImageMode::FillY:
      painter.ClipTo({box.Min, box.Min + box.Size() * (Mode == ImageMode::FillX ? Vec2(fill, 1) : Vec2(1, fill))});
      return DrawOver(box, painter);
    case ImageMode::Radial:
      return DrawRadial(box, fill, painter);
  }
}

void Image::DrawOver(const Box& box, Painter& painter) const {
  if (!box.IsEmpty()) painter.DrawStretched(Sprite, box, Color, Material, Poses());
}

// The painter cuts along straight lines, so a wedge of more than a half turn is drawn as two.
void Image::DrawRadial(const Box& box, float fill, Painter& painter) const {
  // The end of a clock hand after that part of a full turn: 0 points up, 0.25 to the right.
  const auto hand = [&](float turn) { return box.Center() + Vec2(Rotated({0, 1, 0}, -360 * turn)); };
  for (const float from : {0.0f, 0.5f}) {
    if (fill <= from) return;
    const Painter::Scope scope(painter);
    // From the hand's tip to the centre, the left side is the half turn clockwise from that hand.
    painter.KeepLeftOf(hand(from), box.Center());
    // A fill of 0.75 draws the right half without this cut, then the left half cut at nine
    // o'clock, which leaves its lower quarter.
    if (fill < from + 0.5f) painter.KeepLeftOf(box.Center(), hand(fill));
    DrawOver(box, painter);
  }
}

}  // namespace engine
