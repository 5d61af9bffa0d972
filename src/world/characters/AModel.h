/*
 * Gives the actions of a figure one vocabulary of animator parameters and states. The action
 * methods set a parameter by its shared name, and the Is... queries compare the current state with
 * a shared state name. They touch the animation alone, so moving the body is left to others.
 */
#pragma once

#include "engine/animation/NameHash.h"
#include "framework/ActorObject.h"

namespace engine {
class Animator;
}

namespace actor {

// A figure's animator, under the names that all figures share. Without an animator nothing happens.
class AModel : public core::ActorObject {
 public:
  // An animator has to use exactly these names for its parameters to respond.
  struct PARAM {
    static constexpr engine::NameHash Appear = "Appear", MoveSpeed = "MoveSpeed", Attack = "Attack",
                                      AttackSpeed = "AttackSpeed", Damage = "Damage", Die = "Die", Revival = "Revival";
  };
  struct STATE {
    static constexpr engine::NameHash Idle = "Idle", Attack = "Attack", Finished = "Finished";
  };

  engine::Handle<engine::Animator> Animator;  // the first on this node or below it

  // Raises the parameter as a bool and doesn't lower it again.
  void SetTrigger(engine::NameHash hash) { SetBool(hash, true); }
  void SetFloat(engine::NameHash hash, float value);
  void SetBool(engine::NameHash hash, bool value);
  bool CheckNowState(engine::NameHash hash) const;
  float NormalizedTime() const;

  void Appear() { SetTrigger(PARAM::Appear); }
  void Attack() { SetTrigger(PARAM::Attack); }
  void Damage() { SetTrigger(PARAM::Damage); }
  void Die();
  void Revival() { SetTrigger(PARAM::Revival); }
  void SetMoveSpeed(float speed) { SetFloat(PARAM::MoveSpeed, speed); }
  void SetAttackSpeed(float speed) { SetFloat(PARAM::AttackSpeed, speed); }
  // Unlike Attack, this can also lower the parameter.
  void SetAttack(bool attack) { SetBool(PARAM::Attack, attack); }

  bool IsIdle() const { return CheckNowState(STATE::Idle); }
  bool IsAttack() const { return CheckNowState(STATE::Attack); }
  // AEffect asks this on each frame to learn when to go back to its pool.
  bool IsFinished() const { return CheckNowState(STATE::Finished); }

  void AnimatorRebind();
  void SetUpdateModeUnscaledTime();
  void SetUpdateModeNormal();

 protected:
  void OnAwake() override;
};

}  // namespace actor
