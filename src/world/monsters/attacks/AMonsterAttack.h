#pragma once

#include <string>

#include "framework/ActorObject.h"
#include "tables/rows/SkillRows.h"

namespace actor {

// The base of a monster's attacks, each on a child node of its template and bound to the monster's controller.
class AMonsterAttack : public core::ActorObject {
 public:
  // Id and Level key what it fires and the hit it deals, SkillType says what that is, Cooltime is the cooldown,
  // and of the attacks that are ready the one with the lowest Chance is chosen.
  table::RowSkill RowSkill;
  std::string FindTag = "Monster";  // the tag of those it attacks; the monster's team sets it

  virtual AMonsterAttack* SetUp(std::string_view findTag);
  void Describe(engine::Fields& f) override;

 protected:
  void OnAwake() override { Init(); }
  virtual void OnFire(engine::Vec3 pos);

  bool IsMonsterAlive() const;
  // Has the monster deliver this attack's hit to what was touched, if that is an opponent. A swing that a monster
  // began before it was killed still lands, so only the contact area asks whether the monster lives.
  bool Strike(const engine::Collider& other);
};

// Hurts on contact, at most once a second.
class AMonsterAttackColider final : public AMonsterAttack {
 public:
  float attackedSec = 0;  // the real time of its last hit

  void OnTriggerEnter(engine::Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(engine::Collider& other) override;
};

// Fires when its monster dies.
class AMonsterAttackDie final : public AMonsterAttack {
 public:
  void Bind(core::IController* controller) override;

 private:
  engine::Task FireOnceDead();
};

}  // namespace actor
