/*
 * Draws numbers from a per-run generator, or from a SeededRandom's own, through the same IntFrom.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are done by hand.
struct Generator : std::mt19937_64 {};

int IntFrom(std::mt19937_64& generator, int min, int max) {
  if (max <= min) return min;
  // Widened first, as the full int range has 2^32 values, too many for an int.
  const auto count = static_cast<uint64_t>(int64_t{max} - min + 1);
  return static_cast<int>(min + static_cast<int64_t>(generator() % count));
}

}  // namespace

void Random::Seed(uint64_t seed) { PerRun<Generator>().seed(seed); }

int Random::Int(int min, int max) { return IntFrom(PerRun<Generator>(), min, max); }

uint64_t Random::NewSeed() { return PerRun<Generator>()(); }

int SeededRandom::Int(int min, int max) { return IntFrom(generator_, min, max); }

float Random::Float(float min, float max) {
  // A float holds every whole number up to 2^24 exactly.
  constexpr int kSteps = 1 << 24;
  return min + (max - min) * (static_cast<float>(Int(0, kSteps)) / kSteps);
}

Vec2 Random::InUnitCircle() {
  for (;;) {
    // Braces fix the order of the draws, x first, which a replay needs. Points in the square's
    // corners are drawn again, which keeps the spread even.
    const Vec2 point{Float(-1, 1), Float(-1, 1)};
    if (Length(point) <= 1) return point;
  }
}

Vec3 Random::InUnitSphere() {
  for (;;) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (Length(point) <= 1) return point;
  }
}

}  // namespace engine
