#pragma once

#include "world/characters/ACharacter.h"

namespace actor {

// Hops in from one side of the screen, takes the hero up or sets it down, and hops out at the other.
class AVehicle final : public ACharacter {
 public:
  float Duration = 0.8f;  // seconds for one hop
  float JumpHeight = 1;   // of a hop
  float Distance = 10;    // the length of a hop

  // Leaves both the hero and itself hidden.
  void Boarding(engine::Vec3 boardingPos, engine::Callback<> completed);
  void GetOff(engine::Vec3 getoffPos, engine::Callback<> completed);

  void Describe(engine::Fields& f) override;

 private:
  void Pass(engine::Vec3 stop, bool boarding, engine::Callback<> completed);
  engine::Tween HopBy(float x);

  engine::Callback<> onPassed_;
};

}  // namespace actor
