#pragma once

#include "framework/DoingObjectEx.h"
#include "world/monsters/AMonster.h"
#include "world/monsters/CMonster.h"

namespace doing {

// The base of a monster's states: appear, then patrol and chase in turn, with trips home, until it dies.
class DMonster : public core::DoingObjectEx {
 protected:
  // From the first step on.
  controller::CMonster& Monster() const {
    return *engine::Handle<controller::CMonster>(GetController<controller::CMonster>());
  }
  actor::AMonster& MonsterActor() const { return *engine::Handle<actor::AMonster>(GetActor<actor::AMonster>()); }
  bool IsBoss() const { return GetController<controller::CBoss>() != nullptr; }

  // Counts `wait` down. An ordinary monster decides five times a second, a boss in every step.
  bool IsTimeToDecide(float& wait, float deltatime) const;
  // Stops, and can't be touched any more.
  void Withdraw() const;
  void SetSimulated(bool simulated) const;
  void DropForce() const;
  void Say(table::SpeechType type) const;
};

}  // namespace doing
