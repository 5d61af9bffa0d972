#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {

// The only source of chance, so that a seed replays a run exactly.
class Random {
 public:
  static void Seed(uint64_t seed);

  // Both ends are included. Gives min when max is below it.
  static int Int(int min, int max);
  static float Float(float min, float max);

  static Vec2 InUnitCircle();
  static Vec3 InUnitSphere();
};

}  // namespace engine
