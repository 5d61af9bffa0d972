#include "world/attacks/DScreenReflect.h"

#include "engine/render/Camera.h"
#include "framework/GameRoot.h"
#include "world/attacks/CProjectile.h"

namespace doing {

// Only a body that is moving outward bounces, so it can't stick at an edge.
void DScreenReflect::Doing(float, core::IController* subject) {
  auto* body = engine::As<controller::IReflect>(subject);
  if (!body) return;
  const engine::Vec3 way = subject->Velocity();
  const engine::Vec2 at = GameRoot()->GameCamera->GetCamera()->WorldToViewport(subject->Position());
  if (way.x < 0 && at.x < 0)
    body->Reflect({1, 0, 0}, false);
  else if (way.x > 0 && at.x > 1)
    body->Reflect({-1, 0, 0}, false);
  else if (way.y < 0 && at.y < 0)
    body->Reflect({0, 1, 0}, false);
  else if (way.y > 0 && at.y > 1)
    body->Reflect({0, -1, 0}, false);
}

}  // namespace doing
