/*
 * Describes a circle around the collider's place, with a radius scaled by the node.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<CircleCollider> registered{"CircleCollider"};

}  // namespace

void CircleCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("Radius", radius_);
}

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

void CircleCollider::Outline(const Transform& place, std::vector<Shape>& shapes) const {
  const Vec2 stretch = place.Stretch();
  // A negative radius counts as zero. A radius of 0.5 under a stretch of 2 by 3 becomes 1.5, as
  // the larger one wins.
  shapes.push_back(Shape::Circle(place.Origin, std::max(radius_, 0.0f) * std::max(stretch.x, stretch.y)));
}

}  // namespace engine
