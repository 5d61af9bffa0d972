#pragma once

#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// The canvas that the UI, pointers and screen positions use, whatever the window's size.
inline constexpr float kCanvasWidth = 720;
inline constexpr float kCanvasHeight = 1280;

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

// The direction of v, or zero when v is too short to have one.
template <class Vec>
Vec Normalized(Vec v) {
  const float length = Length(v);
  return length > 0.00001f ? v / length : Vec(0);
}

// v turned anticlockwise about the z axis.
Vec3 Rotated(Vec3 v, float degrees);

// Between two points taken as arrows from the origin: the direction turns evenly while the length changes evenly.
// t is clamped to 0..1.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

// A 2D affine map: a point goes to X * point.x + Y * point.y + Origin.
struct Transform {
  Vec2 X{1, 0};
  Vec2 Y{0, 1};
  Vec2 Origin{0, 0};

  static Transform Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 ApplyToVector(Vec2 vector) const { return X * vector.x + Y * vector.y; }
  Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + Origin; }
  // The point that Apply takes to `point`. Along an axis that is scaled to nothing, that is 0.
  Vec2 Unapply(Vec2 point) const;
  // How much each axis is stretched; never negative.
  Vec2 Stretch() const { return {Length(X), Length(Y)}; }

  Transform operator*(const Transform& inner) const {
    return {ApplyToVector(inner.X), ApplyToVector(inner.Y), Apply(inner.Origin)};
  }
};

}  // namespace engine
