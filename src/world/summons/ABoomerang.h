#pragma once

#include "world/summons/ASummon.h"

namespace actor {

// Flies out toward the nearest enemy, hangs there, and homes back to its caster, hitting what it touches.
class ABoomerang final : public ASummon {
 public:
  float ThrowDuraion = 1;  // seconds on the way out
  float WaitDuraion = 1;   // seconds at the far end
  float Distance = 5;      // units
  float BackSpeed = 1;     // at 1 the way back takes half a second

  void Describe(engine::Fields& f) override;
  void Appear(engine::Callback<> completed) override;
  void Disappear(engine::Callback<> completed) override;

 private:
  void Step(float deltatime) override;
  void OnTriggerEnter(engine::Collider& other) override { HitTouched(other); }

  engine::Vec3 TargetPosition{0};
  float t = 0;  // how much of the way back is done
  bool returning_ = false;
};

}  // namespace actor
