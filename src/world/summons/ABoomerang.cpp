/*
 * Flies out by tween to a point fixed at the throw, and comes back in Step, which takes over once
 * the pause has set returning_. The way back is aimed at the caster's current position, so it
 * follows a caster that moves.
 */
#include "world/summons/ABoomerang.h"

#include "engine/base/Fields.h"
#include "engine/tasks/Tween.h"

namespace actor {

const engine::Registered<ABoomerang> registered{"ABoomerang"};

void ABoomerang::Describe(engine::Fields& f) {
  ASummon::Describe(f);
  f("ThrowDuraion", ThrowDuraion);
  f("WaitDuraion", WaitDuraion);
  f("Distance", Distance);
  f("BackSpeed", BackSpeed);
}

void ABoomerang::Appear(engine::Callback<> completed) {
  t = 0;
  returning_ = false;
  TargetPosition = Caster()->Position() + AimAtNearest() * Distance;
  engine::Sequence(this)
      .Append(engine::tween::Move(GetNode(), TargetPosition, ThrowDuraion).With(engine::Ease::OutCirc))
      .AppendInterval(WaitDuraion)
      .OnComplete([this] { returning_ = true; });
  completed();
}

void ABoomerang::Disappear(engine::Callback<> completed) { completed(); }

void ABoomerang::Step(float deltatime) {
  if (!returning_ || !Caster()) return;
  SetPosition(engine::Slerp(TargetPosition, Caster()->Position(), t));
  // A BackSpeed of 0.5 adds 1 a second, so that return takes one second.
  t += deltatime * BackSpeed * 2;
  if (t <= 1) return;
  // Cleared first, so that later steps do not ask for the end again.
  returning_ = false;
  Summon()->Disappear();
}

}  // namespace actor
