#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/LiveList.h"
#include "engine/physics/Solver.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// How closely the distance to a hit is found.
constexpr float kRayPrecision = 0.001f;

bool Touches(Collider& collider, const Shape& ray) {
  return std::ranges::any_of(collider.Shapes(), [&](const Shape& shape) { return shape.Touches(ray); });
}

}  // namespace

Collider* Physics::RayCast(Vec2 from, Vec2 direction, float length, int layer) {
  direction = Normalized(direction);
  const auto ray = [&](float reach) { return Shape::Segment(from, from + direction * reach); };
  const Bounds around = ray(length).GetBounds();
  Collider* nearest = nullptr;
  for (Collider* collider : LiveList<Collider>::All()) {
    if (collider->GetNode()->Layer != layer || !collider->GetBounds().Overlaps(around)) continue;
    if (!Touches(*collider, ray(length))) continue;
    if (Touches(*collider, ray(0))) return collider;
    // Cut the ray off at this hit, so that only something nearer can take its place.
    nearest = collider;
    for (float cut = length / 2; cut > kRayPrecision; cut /= 2)
      if (Touches(*collider, ray(length - cut))) length -= cut;
  }
  return nearest;
}

void Physics::Step(float seconds) {
  if (seconds <= 0) return;
  Solver::Step(seconds);
  PerRun<Contacts>().Update();
}

size_t Physics::BodyCount() { return LiveList<Body>::All().size(); }

size_t Physics::ColliderCount() { return LiveList<Collider>::All().size(); }

}  // namespace engine
