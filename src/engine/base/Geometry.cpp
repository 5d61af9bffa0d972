/*
 * Turns and blends vectors, and builds and inverts 2D affine maps. Slerp turns through Rotated,
 * which goes through Transform::Of, so they share one sign: positive degrees turn x towards y.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Vec3 Rotated(Vec3 v, float degrees) { return {Transform::Of({0, 0}, degrees, {1, 1}).Apply(Vec2(v)), v.z}; }

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  // Negated so that a NaN t gives `to` as well.
  if (!(t < 1)) return to;
  t = std::max(t, 0.0f);
  const Vec3 straight = from + (to - from) * t;
  const Vec2 a(from), b(to);
  const float lengthA = Length(a), lengthB = Length(b);
  if (lengthA < 0.00001f || lengthB < 0.00001f) return straight;
  // The signed shorter turn, within 180 degrees either way. From (1, 0) to (0, 2) it is 90, so t =
  // 0.5 gives length 1.5 at 45 degrees.
  const float turn = std::atan2(a.x * b.y - a.y * b.x, Dot(a, b)) / kRadiansPerDegree;
  return Rotated({a / lengthA * std::lerp(lengthA, lengthB, t), straight.z}, turn * t);
}

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(degrees * kRadiansPerDegree), cosine = std::cos(degrees * kRadiansPerDegree);
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Vec2 Transform::Unapply(Vec2 point) const {
  const Vec2 offset = point - Origin;
  const float area = X.x * Y.y - X.y * Y.x;
  if (std::abs(area) > 1e-12f) return Vec2(offset.x * Y.y - offset.y * Y.x, X.x * offset.y - X.y * offset.x) / area;
  // A flattened map has no inverse, so the offset is projected on each axis by itself.
  const auto along = [&](Vec2 axis) { return Dot(axis, axis) > 1e-12f ? Dot(offset, axis) / Dot(axis, axis) : 0.0f; };
  return {along(X), along(Y)};
}

}  // namespace engine
