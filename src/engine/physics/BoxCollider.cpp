/*
 * Describes a rectangle by its four world corners, which turn and scale with the node.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<BoxCollider> registered{"BoxCollider"};

}  // namespace

void BoxCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("Size", size_);
}

void BoxCollider::SetSize(Vec2 size) {
  size_ = size;
  Reshape();
}

void BoxCollider::Outline(const Transform& place, std::vector<Shape>& shapes) const {
  // Half sides: an unscaled size of 2 by 1 reaches 1 and 0.5 from the centre. Corners must run
  // around the outline.
  const Vec2 x = place.X * (size_.x / 2), y = place.Y * (size_.y / 2), at = place.Origin;
  shapes.push_back({{at - x - y, at + x - y, at + x + y, at - x + y}, 4});
}

}  // namespace engine
