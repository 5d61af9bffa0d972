/*
 * Carries an actor's movement, facing and collision switch over to its node and physics
 * components. OnCreate fills the handles, and the other methods test them before use, so an actor
 * may lack a body or a collider.
 */
#include "framework/ActorObject.h"

#include "engine/base/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"

namespace core {

void ActorObject::Describe(engine::Fields& f) {
  f("Body", Body);
  f("CapsuleShape", CapsuleShape);
  f("Shape", Shape);
}

engine::CircleCollider* ActorObject::GetCircleShape() const { return engine::As<engine::CircleCollider>(Shape); }

void ActorObject::SetActiveColider(bool active) {
  if (CapsuleShape) CapsuleShape->SetEnabled(active);
  if (Shape) Shape->SetEnabled(active);
  if (!active && Body) Body->SetVelocity({0, 0});
}

engine::Vec3 ActorObject::GetVelocity() const { return {Body ? Body->Velocity() : engine::Vec2(0), 0}; }

void ActorObject::SetVelocity(engine::Vec3 velocity) {
  if (Body) Body->SetVelocity(engine::Vec2(velocity));
}

void ActorObject::SetScale(float scale) {
  _scale = scale;
  GetNode()->SetLocalScale(engine::Vec3(scale));
}

void ActorObject::RestoreSelf() {
  if (core::AssetFactory* pool = AssetFactory()) pool->Restore(this);
}

// The lookups come before OnAwake, so a subclass can already use the handles there.
void ActorObject::OnCreate() {
  if (!Body) Body = GetNode()->Get<engine::Body>();
  if (!CapsuleShape) CapsuleShape = GetNode()->Get<engine::CapsuleCollider>();
  if (!Shape) Shape = GetNode()->Get<engine::Collider>();
  OnAwake();
}

// Taking the absolute value drops the side faced before: with x at -2, side 1 gives 2 and side -1
// keeps -2.
void ActorObject::Face(float side) {
  const engine::Vec3 scale = GetNode()->LocalScale();
  GetNode()->SetLocalScale({side * std::abs(scale.x), scale.y, 0});
}

}  // namespace core
