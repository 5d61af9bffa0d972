#pragma once

#include "framework/ControllerObject.h"

namespace controller {

// What projectiles, explosions, beams and thrown bombs have in common: their hits are their owner's.
class CAttackBody : public core::ControllerObject {
 public:
  // Null once the owner is back in its pool; the body then harms nobody, rather than serve the next use.
  engine::Lease<core::IController> Owner;
  int Id = 0;  // with Level, the key of the hit and of the explosion
  int Level = 0;

 protected:
  void SetOwner(core::IController* owner, int id, int level);
  void Deliver(core::IController* victim, engine::Vec3 position, int multi = 1) const;
  void ExplodeAt(engine::Vec3 position) const;
};

// Has `owner` deliver the hit (id, level), so that its side, its attack power and its kill count apply.
void DeliverHit(core::IController* owner, core::IController* victim, int id, int level, engine::Vec3 position,
                int multi = 1);

// Queues a T on `owner`. Null while that is not playing: the attack would go off when it next plays.
template <class T>
T* QueueAttack(core::IController* owner) {
  auto* playing = engine::As<core::ControllerObject>(owner);
  return playing && playing->IsPlaying ? playing->Doing<T>() : nullptr;
}

// Puts a body on the side of the one who fires it.
void JoinSideOf(const core::IController& owner, core::IActor& body);
// Whether `other` is on another side than `body`.
bool IsOpposed(const core::IActor& body, const engine::Collider& other);

}  // namespace controller
