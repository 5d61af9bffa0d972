/*
 * Carries a body from start to end and tells its controller to fire on landing. Two tweens of
 * equal length run together, so the model is back down just as the node arrives.
 */
#include "world/attacks/AThrow.h"

#include "engine/base/Fields.h"
#include "engine/tasks/Tween.h"
#include "world/attacks/CThrow.h"
#include "world/characters/AModel.h"

namespace actor {

const engine::Registered<AThrow> registered{"AThrow"};

void AThrow::Describe(engine::Fields& f) {
  ActorObject::Describe(f);
  f("JumpHeight", JumpHeight);
}

void AThrow::Throw(engine::Vec3 start, engine::Vec3 end, float duration) {
  // A throw straight up or down the screen, with equal x, keeps the facing it had.
  if (end.x > start.x) LookRight();
  if (end.x < start.x) LookLeft();
  SetPosition(start);
  engine::Sequence(this)
      .Append(engine::tween::Move(GetNode(), end, duration))
      .Join(engine::tween::LocalJump(Model ? Model->GetNode() : nullptr, {}, JumpHeight, 1, duration))
      .OnComplete([this] {
        if (auto* flight = GetController<controller::CThrow>()) flight->Fire();
      });
}

void AThrow::OnAwake() { Model = GetNode()->GetInChildren<AModel>(); }

}  // namespace actor
