#include "world/characters/APoint.h"

#include "engine/render/Camera.h"
#include "world/camera/ACamera.h"

namespace actor {

const engine::Registered<APoint> point{"APoint"};
const engine::Registered<AHitPoint> hitPoint{"AHitPoint"};
const engine::Registered<AUINode> uiNode{"AUINode"};

engine::Vec2 AUINode::GetScreenPosition() { return ToScreen(GetPosition()); }

engine::Vec2 AUINode::GetGroundScreenPosition() {
  const engine::Node* marked = GetNode()->Parent();
  return ToScreen(marked ? marked->Position() : GetPosition());
}

engine::Vec2 AUINode::ToScreen(engine::Vec3 place) {
  // Not on creation: a node that is part of a scene is created before that scene knows its world.
  if (!Camera) Camera = ACamera::Current();
  const engine::Camera* lens = Camera ? Camera->GetCamera() : nullptr;
  return lens ? lens->WorldToScreen(engine::Vec2(place)) : engine::Vec2(0);
}

}  // namespace actor
