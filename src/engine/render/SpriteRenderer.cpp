/*
 * Places a sprite on its node, at its natural size or stretched to Size, and tests whether it
 * could touch a box of the world. The stretched drawing and the test both take their extent from
 * Bounds, which works in sprite pixels until kWorldUnitsPerPixel is applied.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/base/Fields.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<SpriteRenderer> registered{"SpriteRenderer"};

// Posed parts may swing out of the drawing, to this many times its reach.
constexpr float kPosedReach = 2;

}  // namespace

void SpriteRenderer::Describe(Fields& f) {
  Figure::Describe(f);
  f("Size", Size);
}

void SpriteRenderer::Draw(Painter& painter) {
  if (!Sprite) return;
  painter.Concat({{kWorldUnitsPerPixel, 0}, {0, kWorldUnitsPerPixel}});
  if (Size == Vec2{0}) {
    painter.DrawSprite(Sprite, Color, Material, Poses());
  } else {
    painter.DrawStretched(Sprite, Bounds(), Color, Material, Poses());
  }
}

bool SpriteRenderer::MayShowIn(const Box& world) const {
  if (!Sprite) return false;
  const Box bounds = Bounds();
  const Transform& at = GetNode()->World();
  const Vec2 far = Vec2{std::max(-bounds.Min.x, bounds.Max.x), std::max(-bounds.Min.y, bounds.Max.y)} *
                   (kWorldUnitsPerPixel * (Poses().empty() ? 1 : kPosedReach));
  // The absolute values make the reach hold under rotation and mirroring: turned by 90 degrees, a
  // far of (3, 1) reaches (1, 3).
  const Vec2 reach{std::abs(at.X.x) * far.x + std::abs(at.Y.x) * far.y,
                   std::abs(at.X.y) * far.x + std::abs(at.Y.y) * far.y};
  return !world.Intersect({at.Origin - reach, at.Origin + reach}).IsEmpty();
}

Box SpriteRenderer::Bounds() const {
  Box drawn = Sprite.Bounds();
  if (Size == Vec2{0}) return drawn;
  // Scaling both corners keeps the pivot at zero: -10 to 30 stretched by 2 becomes -20 to 60.
  const Vec2 stretch = Size / kWorldUnitsPerPixel / drawn.Size();
  return {drawn.Min * stretch, drawn.Max * stretch};
}

}  // namespace engine
