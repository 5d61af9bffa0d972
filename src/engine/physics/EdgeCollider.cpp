/*
 * Describes a line as one segment for each pair of neighbouring points, placed in the world.
 */
#include "engine/physics/EdgeCollider.h"

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<EdgeCollider> registered{"EdgeCollider"};

}  // namespace

void EdgeCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("Points", points_);
}

void EdgeCollider::SetPoints(std::span<const Vec2> points) {
  points_.assign(points.begin(), points.end());
  Reshape();
}

void EdgeCollider::Outline(const Transform& place, std::vector<Shape>& shapes) const {
  // Starting at 1 gives three points two segments, and makes none from a single point or an empty
  // list.
  for (size_t i = 1; i < points_.size(); ++i)
    shapes.push_back(Shape::Segment(place.Apply(points_[i - 1]), place.Apply(points_[i])));
}

}  // namespace engine
