/*
 * Upright rectangles with y pointing up, which drawing uses for bounds and clipping.
 */
#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace engine {

// An upright rectangle, by its lower left and upper right corners.
struct Box {
  Vec2 Min;
  Vec2 Max;

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) * 0.5f; }
  // Asked in the negative so that a NaN corner counts as empty too.
  bool IsEmpty() const { return !(Min.x < Max.x && Min.y < Max.y); }
  void Include(Vec2 point) {
    Min = {std::min(Min.x, point.x), std::min(Min.y, point.y)};
    Max = {std::max(Max.x, point.x), std::max(Max.y, point.y)};
  }
  // Boxes that don't meet give an empty one: 0 to 1 with 2 to 3 gives 2 to 1.
  Box Intersect(const Box& other) const {
    return {{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)},
            {std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)}};
  }
};

inline const Box kUnitBox{Vec2{0}, Vec2{1}};

}  // namespace engine
