#pragma once

#include "engine/tasks/Task.h"
#include "world/monsters/attacks/AMonsterAttack.h"

namespace actor {

class ACharacter;

// An attack that the monster chooses to use, with a wind-up and a cooldown. Its collider is its range.
class AMonsterAttackUse : public AMonsterAttack {
 public:
  int FireDelay = 550;                      // ms of wind-up
  bool UseAttackAnimation = true;           // face the target, play "Attack" and hold still during the wind-up
  int SpeechId = 0;                         // the MonsterAttack line said on firing; 0 for none
  float CanUseSec = 0;                      // the real time from which it may be used again
  engine::Lease<core::IController> Target;  // the last opponent to come into range

  int GetOrder() const { return RowSkill.Chance; }
  bool CanUse() const;
  virtual void Use();
  void Speech();

  void Describe(engine::Fields& f) override;
  // Whatever the monster's last life was cut short in, each binding starts afresh.
  void Bind(core::IController* controller) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Task Run();
  void WindUp(ACharacter& body, engine::Vec3 pos);

  engine::Handle<engine::Collider> targetTouch_;
};

// A short burst of speed, by the value of the stat raise with its key.
class AMonsterFever final : public AMonsterAttackUse {
 public:
  engine::Handle<engine::Node> Fever;  // shown during the burst
  float Duration = 1;                  // seconds

  void Describe(engine::Fields& f) override;
  void Bind(core::IController* controller) override;

 private:
  void OnAwake() override;
  void OnFire(engine::Vec3 pos) override;
  engine::Task Boost();
  void SetBoost(bool on) const;
};

}  // namespace actor
