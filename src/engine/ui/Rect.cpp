/*
 * Works out a UI node's rectangle around its pivot, from its own size or, along stretched axes,
 * from the parent's rectangle less the margins. No rectangle is cached: Of and Local call each
 * other up the tree on every query, so a changed ancestor shows at once. Place, however, writes
 * the anchor point into the node, and has to run again when the parent's rectangle changes.
 */
#include "engine/ui/Rect.h"

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

const Registered<Rect> registeredRect{"Rect"};

void Rect::Describe(Fields& f) {
  f("Anchor", Anchor);
  f("Size", Size);
  f("Margin", Margin);
  f("Pivot", Pivot);
}

Box Rect::Of(const Node* node) {
  for (; node; node = node->Parent())
    if (const Rect* rect = node->Get<Rect>()) return rect->Local();
  const Vec2 half{kCanvasWidth / 2, kCanvasHeight / 2};
  return {-half, half};
}

Box Rect::OnCanvas(const Node& node) {
  const Box local = Of(&node);
  const Transform& world = node.World();
  const Vec2 half = local.Size() / 2.0f;
  // Absolute values give the half size after turning: a 100 by 40 box turned a quarter reaches 20
  // across and 50 up.
  const Vec2 reach{std::abs(world.X.x) * half.x + std::abs(world.Y.x) * half.y,
                   std::abs(world.X.y) * half.x + std::abs(world.Y.y) * half.y};
  const Vec2 center = world.Apply(local.Center());
  return {center - reach, center + reach};
}

bool Rect::Contains(const Node& node, Vec2 point) {
  const Vec2 stretch = node.World().Stretch();
  // A transform flattened along an axis can't be inverted.
  if (stretch.x == 0 || stretch.y == 0) return false;
  const Box box = Of(&node);
  const Vec2 local = node.World().Unapply(point);
  return local.x >= box.Min.x && local.x <= box.Max.x && local.y >= box.Min.y && local.y <= box.Max.y;
}

Vec2 Rect::PivotFraction() const { return Pivot.x < 0 ? FractionOf(Anchor) : Pivot; }

Box Rect::Local() const {
  Vec2 size = Size;
  if (StretchesX(Anchor) || StretchesY(Anchor)) {
    const Vec2 room = Of(GetNode()->Parent()).Size() - Margin.Total();
    if (StretchesX(Anchor)) size.x = std::max(room.x, 0.0f);
    if (StretchesY(Anchor)) size.y = std::max(room.y, 0.0f);
  }
  // With a pivot at 0.25 and a width of 100 this runs from -25 to 75; a Reach of 0.5 pulls the
  // right edge in to 25.
  const Vec2 corner = -size * PivotFraction();
  return {corner, corner + Vec2(size.x * Reach, size.y)};
}

Vec2 Rect::AnchorPoint() const {
  const Box parent = Of(GetNode()->Parent());
  const Box room = Margin.Inside(parent);
  const Vec2 fixed = parent.Min + parent.Size() * FractionOf(Anchor);
  const Vec2 stretched = room.Min + room.Size() * PivotFraction();
  return {StretchesX(Anchor) ? stretched.x : fixed.x, StretchesY(Anchor) ? stretched.y : fixed.y};
}

void Rect::Place() {
  const Node* parent = GetNode()->Parent();
  const ILayoutPart* layout = parent ? parent->Get<ILayoutPart>() : nullptr;
  if (!layout || !layout->PlacesChildren()) GetNode()->SetAnchorOffset(AnchorPoint());
}

}  // namespace engine
