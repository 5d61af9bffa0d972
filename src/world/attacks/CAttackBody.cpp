/*
 * Routes the hits and explosions of attack bodies back to their owner, and tells the sides apart
 * by node tag. A body has to join its owner's side before its collisions are judged.
 */
#include "world/attacks/CAttackBody.h"

#include "engine/physics/Collider.h"
#include "world/attacks/DExposion.h"
#include "world/characters/CCharacter.h"

namespace controller {

void CAttackBody::SetOwner(core::IController* owner, int id, int level) {
  Owner = owner;
  Id = id;
  Level = level;
}

void CAttackBody::Deliver(core::IController* victim, engine::Vec3 position, int multi) const {
  DeliverHit(Owner, victim, Id, Level, position, multi);
}

void CAttackBody::ExplodeAt(engine::Vec3 position) const {
  // An owner that is gone or not playing yields no attack to set up, and the explosion is dropped.
  if (auto* explosion = QueueAttack<doing::DExposion>(Owner)) explosion->SetUp(Id, Level, position);
}

void DeliverHit(core::IController* owner, core::IController* victim, int id, int level, engine::Vec3 position,
                int multi) {
  // Nothing is delivered when the owner can't attack.
  if (auto* attacker = engine::As<IAttacker>(owner)) attacker->TakeHit(victim, {id, level, position, multi});
}

void JoinSideOf(const core::IController& owner, core::IActor& body) {
  if (owner.Actor) body.GetNode()->Tag = owner.Actor->GetNode()->Tag;
}

bool IsOpposed(const core::IActor& body, const engine::Collider& other) {
  return other.GetNode()->Tag != body.GetNode()->Tag;
}

}  // namespace controller
