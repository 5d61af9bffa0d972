#pragma once

#include "world/summons/ASummon.h"

namespace actor {

// Turns on its caster, so that its parts circle it and hit what they touch.
class ASpinBall : public ASummon {
 public:
  float Speed = 1;  // turns a second

  void Describe(engine::Fields& f) override;
  void Appear(engine::Callback<> completed) override;
  void Disappear(engine::Callback<> completed) override;

 protected:
  // After each turn of the body.
  virtual void OnUpdate(float /*deltatime*/) {}
  void OnTriggerEnter(engine::Collider& other) override { HitTouched(other); }

 private:
  void Step(float deltatime) override;

  float z = 0;
};

}  // namespace actor
