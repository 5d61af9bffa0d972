#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A rectangle whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
 public:
  void Describe(Fields& f) override;

 private:
  void Outline(const Transform& place, std::vector<Shape>& shapes) const override;

  Vec2 size_{0.5f, 1};  // "Size": the whole width and height, before scaling
};

}  // namespace engine
