/*
 * Describes a capsule as a segment with a radius, lying along the longer side after scaling.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<CapsuleCollider> registered{"CapsuleCollider"};

}  // namespace

void CapsuleCollider::Describe(Fields& f) {
  Collider::Describe(f);
  f("Size", size_);
}

void CapsuleCollider::Outline(const Transform& place, std::vector<Shape>& shapes) const {
  Vec2 along = place.X * (size_.x / 2), across = place.Y * (size_.y / 2);
  if (Length(along) < Length(across)) std::swap(along, across);
  const float radius = Length(across);
  // The ends move in by the radius to leave room for the half circles: 0.5 by 1 gives radius 0.25
  // and ends 0.25 from the centre.
  const Vec2 end = along - Normalized(along) * radius;
  shapes.push_back(Shape::Segment(place.Origin - end, place.Origin + end, radius));
}

}  // namespace engine
