#include "world/characters/APoint.h"

#include "engine/render/Camera.h"
#include "world/camera/ACamera.h"

namespace actor {

const engine::Registered<APoint> point{"APoint"};
const engine::Registered<AHitPoint> hitPoint{"AHitPoint"};
const engine::Registered<AUINode> uiNode{"AUINode"};

engine::Vec2 AUINode::GetScreenPosition() {
  // Not on creation: a node that is part of a scene is created before that scene knows its world.
  if (!Camera) Camera = ACamera::Current();
  const engine::Camera* lens = Camera ? Camera->GetCamera() : nullptr;
  return lens ? lens->WorldToScreen(engine::Vec2(GetPosition())) : engine::Vec2(0);
}

}  // namespace actor
