#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A line without thickness through a list of points. It has no inside.
class EdgeCollider final : public Collider {
 public:
  void Describe(Fields& f) override;

  // In the node's space.
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::span<const Vec2> points);

 private:
  void Outline(const Transform& place, std::vector<Shape>& shapes) const override;

  std::vector<Vec2> points_;  // "Points": fewer than two make no line
};

}  // namespace engine
