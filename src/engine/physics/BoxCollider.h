#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A rectangle.
class BoxCollider final : public Collider {
 public:
  void Describe(Fields& f) override;

  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  void Outline(const Transform& place, std::vector<Shape>& shapes) const override;

  Vec2 size_{1, 1};  // "Size": the whole width and height, before scaling
};

}  // namespace engine
