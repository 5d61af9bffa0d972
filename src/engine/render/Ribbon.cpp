/*
 * Draws a band along some points, one quad for each stretch between neighbours. DrawAlong calls
 * DrawBand for the band itself and, with a core, again for a second one over it. DrawBand picks
 * width, colour and place in the sprite by the share of the length covered so far.
 */
#include "engine/render/Ribbon.h"

#include "engine/base/Fields.h"
#include "engine/render/Painter.h"
#include "engine/render/Ramp.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Keeps the mitre of a sharp bend from shooting out.
constexpr float kSharpestBend = 0.5f;

// Across the band at a point, as long as a band of width 2 is there.
Vec2 Across(std::span<const Vec2> points, std::size_t i) {
  const Vec2 in = i > 0 ? Normalized(points[i] - points[i - 1]) : Vec2{0};
  const Vec2 out = i + 1 < points.size() ? Normalized(points[i + 1] - points[i]) : Vec2{0};
  const Vec2 along = Normalized(in + out);
  // A right-angled bend divides by about 0.71, making this 1.41 long, so that the band keeps its
  // width round the corner; past 120 degrees it stays at 2.
  return Vec2{-along.y, along.x} / std::max({Dot(along, in), Dot(along, out), kSharpestBend});
}

}  // namespace

void Ribbon::Describe(Fields& f) {
  Renderer::Describe(f);
  f("Sprite", Sprite);
  f("Width", Width);
  f("Widths", Widths);
  f("Colors", Colors);
  f("CoreWidth", CoreWidth);
  f("CoreColor", CoreColor);
}

float Ribbon::WorldScale() const {
  const Vec2 stretch = GetNode()->World().Stretch();
  return std::max(stretch.x, stretch.y);
}

void Ribbon::DrawAlong(Painter& painter, std::span<const Vec2> points, float scale) const {
  DrawBand(painter, points, Width * scale, Color);
  // The core fades with Color's alpha but does not take its hue.
  if (CoreWidth > 0) DrawBand(painter, points, Width * CoreWidth * scale, CoreColor * engine::Color{1, 1, 1, Color.A});
}

void Ribbon::DrawBand(Painter& painter, std::span<const Vec2> points, float width, engine::Color color) const {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Length(points[i] - points[i - 1]);
  // Fewer than two points, or all in one place, would make t a division by zero.
  if (!(length > 0)) return;

  std::array<Painter::Corner, 4> quad;
  float covered = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) covered += Length(points[i] - points[i - 1]);
    const float t = std::min(covered / length, 1.0f);
    const Vec2 side = Across(points, i) * (width / 2 * SampleRamp<float>(Widths, t, 1));
    const engine::Color tint = color * SampleRamp<engine::Color>(Colors, t, {});
    // The last far edge becomes the near one, its corners swapped so that the four still go round
    // the quad.
    quad = {{quad[3], quad[2], {points[i] + side, {t, 1}, tint}, {points[i] - side, {t, 0}, tint}}};
    if (i > 0) painter.DrawShape(Sprite, quad, Material);
  }
}

}  // namespace engine
