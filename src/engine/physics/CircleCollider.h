#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A circle. It stays round, and grows with the larger of its node's two scales.
class CircleCollider final : public Collider {
 public:
  void Describe(Fields& f) override;

  float Radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  void Outline(const Transform& place, std::vector<Shape>& shapes) const override;

  float radius_ = 0.5f;  // "Radius", before scaling
};

}  // namespace engine
