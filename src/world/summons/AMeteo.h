#pragma once

#include "world/summons/ASummon.h"
#include "world/summons/FallingBlast.h"

namespace actor {

// A shower of falling blasts around the spot where it was summoned.
class AMeteo final : public ASummon {
 public:
  float LifeSec = 3;          // how long it rains, whatever the summon's life
  float EmitDelaySec = 0.1f;  // between falls
  float Radius = 5;           // units
  int OneTickFallCount = 1;   // blasts in each fall
  FallingBlast Fall;

  void Describe(engine::Fields& f) override;
  void Appear(engine::Callback<> completed) override;
  void Disappear(engine::Callback<> completed) override;

 private:
  void Step(float deltatime) override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Task AwaitLastBlast(engine::Callback<> completed);

  float Sec = 0;
  float Life = 0;
  int Count = 0;  // blasts still falling
};

}  // namespace actor
