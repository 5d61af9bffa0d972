#pragma once

#include <cstdint>
#include <random>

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

  // A seed for a SeededRandom that stands apart from this chance, yet comes the same in a run of the same seed.
  static uint64_t NewSeed();
};

// Chance of its own, for a draw that has to come out the same each time it is made again from the same seed.
class SeededRandom {
 public:
  explicit SeededRandom(uint64_t seed) : generator_(seed) {}
  // As Random::Int.
  int Int(int min, int max);

 private:
  std::mt19937_64 generator_;
};

}  // namespace engine
