#pragma once

#include <array>

#include "engine/base/Geometry.h"

namespace engine {

// An upright rectangle around something.
struct Bounds {
  Vec2 Min{0};
  Vec2 Max{0};

  bool Overlaps(const Bounds& other) const {
    return Min.y <= other.Max.y && other.Min.y <= Max.y && Min.x <= other.Max.x && other.Min.x <= Max.x;
  }
  void Include(const Bounds& other);
  Bounds Moved(Vec2 by) const { return {Min + by, Max + by}; }
  Bounds Grown(float by) const { return {Min - by, Max + by}; }
};

// Everything within Radius of a convex outline: one point makes a circle, two a capsule or an edge, four a box.
struct Shape {
  std::array<Vec2, 4> Points{};
  int Count = 1;
  float Radius = 0;

  static Shape Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
  static Shape Segment(Vec2 from, Vec2 to, float radius = 0) { return {{from, to}, 2, radius}; }

  Bounds GetBounds() const;
  // Whether the two overlap or are at most `gap` apart.
  bool Touches(const Shape& other, float gap = 0) const;
};

}  // namespace engine
