#pragma once

#include "world/monsters/attacks/AMonsterAttackUse.h"

namespace actor {

// A hit box: it strikes each opponent once while its node is active.
class AMelee final : public AMonsterAttack {
 public:
  void OnTriggerEnter(engine::Collider& other) override { Strike(other); }
};

// A swing to the side that the target is on.
class AMonsterAttackMelee final : public AMonsterAttackUse {
 public:
  int FireDuration = 550;        // ms that a hit box stays open
  engine::Handle<AMelee> Left;   // the hit box on the left
  engine::Handle<AMelee> Right;  // and that on the right

  AMonsterAttack* SetUp(std::string_view findTag) override;
  void Describe(engine::Fields& f) override;
  void Bind(core::IController* controller) override;

 private:
  void OnAwake() override;
  void OnFire(engine::Vec3 pos) override;
  engine::Task Swing(float targetX);
  // Opens one box, or none.
  void OpenOnly(const AMelee* opened) const;
};

}  // namespace actor
