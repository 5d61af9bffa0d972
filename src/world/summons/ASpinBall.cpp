/*
 * Keeps the body on its caster and turns it by Speed, then hands the frame to OnUpdate, so that a
 * subclass acts from the new place and angle.
 */
#include "world/summons/ASpinBall.h"

#include "engine/base/Fields.h"

namespace actor {

const engine::Registered<ASpinBall> registered{"ASpinBall"};

void ASpinBall::Describe(engine::Fields& f) {
  ASummon::Describe(f);
  f("Speed", Speed);
}

void ASpinBall::Appear(engine::Callback<> completed) {
  z = 0;
  GetNode()->SetLocalRotation(z);
  completed();
}

void ASpinBall::Disappear(engine::Callback<> completed) { completed(); }

void ASpinBall::Step(float deltatime) {
  // A Speed of 0 also stops the following and OnUpdate.
  if (Speed == 0 || !Caster()) return;
  // In degrees: half a second at Speed 1 adds 180.
  z += deltatime * 360 * Speed;
  SetPosition(Caster()->Position());
  GetNode()->SetLocalRotation(z);
  OnUpdate(deltatime);
}

}  // namespace actor
