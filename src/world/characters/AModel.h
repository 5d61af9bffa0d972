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
  struct PARAM {
    static constexpr engine::NameHash Appear = "Appear", MoveSpeed = "MoveSpeed", Attack = "Attack",
                                      AttackSpeed = "AttackSpeed", AttackIndex = "AttackIndex", Damage = "Damage",
                                      DamageIndex = "DamageIndex", Die = "Die", Revival = "Revival";
  };
  struct STATE {
    static constexpr engine::NameHash Appear = "Appear", Idle = "Idle", Move = "Move", Damage = "Damage",
                                      Attack = "Attack", Die = "Die", Finished = "Finished";
  };

  engine::Handle<engine::Animator> Animator;  // the first on this node or below it

  void SetTrigger(engine::NameHash hash) { SetBool(hash, true); }
  void SetFloat(engine::NameHash hash, float value);
  void SetInteger(engine::NameHash hash, int value);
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
  void SetAttackIndex(int index) { SetInteger(PARAM::AttackIndex, index); }
  void SetDamageIndex(int index) { SetInteger(PARAM::DamageIndex, index); }
  void SetAttack(bool attack) { SetBool(PARAM::Attack, attack); }

  bool IsAppear() const { return CheckNowState(STATE::Appear); }
  bool IsIdle() const { return CheckNowState(STATE::Idle); }
  bool IsAttack() const { return CheckNowState(STATE::Attack); }
  bool IsDamage() const { return CheckNowState(STATE::Damage); }
  bool IsFinished() const { return CheckNowState(STATE::Finished); }

  void AnimatorRebind();
  void SetUpdateModeUnscaledTime();
  void SetUpdateModeNormal();

 protected:
  void OnAwake() override;
};

}  // namespace actor
