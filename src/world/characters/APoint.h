#pragma once

#include "framework/ActorObject.h"

namespace actor {

class ACamera;

// Marks a place in a template.
class APoint : public core::ActorObject {};

// Where a character is struck.
class AHitPoint final : public APoint {};

// Where bubbles, marks and icons sit.
class AUINode final : public APoint {
 public:
  engine::Handle<ACamera> Camera;

  // In canvas units.
  engine::Vec2 GetScreenPosition();
  // Where what it marks stands, such as a speaker's feet under its head, in canvas units.
  engine::Vec2 GetGroundScreenPosition();

 private:
  engine::Vec2 ToScreen(engine::Vec3 place);
};

}  // namespace actor
