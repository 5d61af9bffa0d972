#pragma once

#include <cstddef>

#include "engine/base/Geometry.h"

namespace engine {

class Collider;

class Physics {
 public:
  // The nearest collider on that layer (see Layers::Find) within `length` of `from` along `direction`, or null.
  // A collider that `from` lies in is the nearest of all, so a zero direction finds the one under a point.
  static Collider* RayCast(Vec2 from, Vec2 direction, float length, int layer);

  // Moves the bodies and then tells their contacts. Nothing at all happens for 0 seconds.
  static void Step(float seconds);

  // How many are switched on.
  static size_t BodyCount();
  static size_t ColliderCount();
};

}  // namespace engine
