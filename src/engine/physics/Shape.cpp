#include "engine/physics/Shape.h"

#include <box2d/b2_distance.h>

#include <algorithm>

namespace engine {
namespace {

// Outlines that cross come out a rounding error apart.
constexpr float kRounding = 0.0001f;

float DistanceToSegment(Vec2 point, const Shape& segment) {
  const Vec2 offset = point - segment.Points[0];
  const Vec2 along = segment.Points[segment.Count - 1] - segment.Points[0];
  const float squared = Dot(along, along);
  return Length(squared > 0 ? offset - along * std::clamp(Dot(offset, along) / squared, 0.0f, 1.0f) : offset);
}

float DistanceBetweenOutlines(const Shape& a, const Shape& b) {
  // Nearly all of the game's tests are of this kind.
  if (a.Count == 1 && b.Count <= 2) return DistanceToSegment(a.Points[0], b);
  if (b.Count == 1 && a.Count <= 2) return DistanceToSegment(b.Points[0], a);

  std::array<b2Vec2, 4> first, second;
  for (size_t i = 0; i < first.size(); ++i) {
    first[i].Set(a.Points[i].x, a.Points[i].y);
    second[i].Set(b.Points[i].x, b.Points[i].y);
  }
  b2DistanceInput input;
  input.proxyA.Set(first.data(), a.Count, 0);
  input.proxyB.Set(second.data(), b.Count, 0);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = false;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance;
}

}  // namespace

void Bounds::Include(const Bounds& other) {
  Min = {std::min(Min.x, other.Min.x), std::min(Min.y, other.Min.y)};
  Max = {std::max(Max.x, other.Max.x), std::max(Max.y, other.Max.y)};
}

Bounds Shape::GetBounds() const {
  Bounds bounds{Points[0], Points[0]};
  for (int i = 1; i < Count; ++i) bounds.Include({Points[i], Points[i]});
  return bounds.Grown(Radius);
}

bool Shape::Touches(const Shape& other, float gap) const {
  return DistanceBetweenOutlines(*this, other) <= Radius + other.Radius + gap + kRounding;
}

}  // namespace engine
