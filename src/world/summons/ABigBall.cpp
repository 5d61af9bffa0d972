/*
 * Runs a chain of hops in which the landing of one starts the next. Appear places the ball at a
 * random enemy near the caster, explodes there and begins the chain. Disappear does not cut a hop
 * short but leaves a callback, which the landing calls in place of another hop.
 */
#include "world/summons/ABigBall.h"

#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/tasks/Tween.h"
#include "world/attacks/Aim.h"
#include "world/characters/ACharacterDetector.h"
#include "world/characters/AModel.h"

namespace actor {

const engine::Registered<ABigBall> registered{"ABigBall"};

void ABigBall::Describe(engine::Fields& f) {
  ASummon::Describe(f);
  f("JumpHeight", JumpHeight);
  f("JumpSec", JumpSec);
  f("RandomRadius", RandomRadius);
}

void ABigBall::Appear(engine::Callback<> completed) {
  if (const controller::CCharacter* target = doing::RandomNear(Caster())) SetPosition(target->Position());
  moveTarget = GetPosition();
  // A callback left from an earlier appearance would end the ball at its first landing.
  onDisappear = {};
  engine::Node* model = Model->GetNode();
  model->SetLocalPosition({});
  model->SetLocalScale({1, 0.1f, 1});
  engine::Sequence(this)
      .Append(engine::tween::ScaleY(model, 1, 0.1f).With(engine::Ease::InExpo))
      .OnComplete([this, completed] {
        Summon()->Explosion(GetPosition());
        Hop();
        completed();
      });
}

// It ends after the explosion of the hop that it is in.
void ABigBall::Disappear(engine::Callback<> completed) { onDisappear = std::move(completed); }

void ABigBall::OnAwake() {
  ASummon::OnAwake();
  // Without a circular detector the described radius stays.
  if (CharacterDetector && CharacterDetector->GetCircleShape())
    RandomRadius = CharacterDetector->GetCircleShape()->Radius();
}

void ABigBall::Hop() {
  const controller::CCharacter* target = doing::RandomNear(Summon());
  // The target's place is taken once, at take-off, so an enemy that walks on can escape the blast.
  // With nobody near, a random point of (0.5, 0) and a radius of 3 give a hop of 1.5 units.
  moveTarget =
      target ? target->Position() : GetPosition() + engine::Vec3(engine::Random::InUnitCircle() * RandomRadius, 0);
  engine::Node* model = Model->GetNode();
  model->SetLocalPosition({});
  // The model rises and comes back down within JumpSec, while the node below it travels, so both
  // arrive together.
  engine::Sequence(this)
      .Append(engine::tween::LocalMoveY(model, JumpHeight, JumpSec).With(engine::Ease::OutFlash, 2))
      .Join(engine::tween::Move(GetNode(), moveTarget, JumpSec))
      .OnComplete([this] {
        Summon()->Explosion(moveTarget);
        onDisappear ? onDisappear.CallOnce() : Hop();
      });
}

}  // namespace actor
