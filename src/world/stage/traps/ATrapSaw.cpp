/*
 * Tells its owner through OnHit what the blade has touched, and deals no damage itself. Colliders
 * without a controller are ignored.
 */
#include "world/stage/traps/ATrapSaw.h"

#include "framework/EX.h"
#include "world/characters/AModel.h"

namespace actor {
namespace {

const engine::Registered<ATrapSaw> registered{"ATrapSaw"};

}  // namespace

// The model sits on the blade's own node.
void ATrapSaw::OnAwake() { Model = GetNode()->Get<AModel>(); }

void ATrapSaw::SetAniSpeed(float speed) {
  if (Model) Model->SetAttackSpeed(speed);
}

void ATrapSaw::OnTriggerEnter(engine::Collider& other) {
  if (core::IController* target = core::EX::GetController(other)) OnHit(target, target->Position());
}

}  // namespace actor
