#pragma once

#include "engine/tasks/Task.h"
#include "world/stage/traps/ATrap.h"

namespace actor {

// Spikes that rise and fall. Their area is on only while they are up.
class ATrapSpike final : public ATrap {
 public:
  float Cooltime = 1;  // seconds that they stay down
  float WarnSec = 0;   // how long before the end of that the model gets the trigger "Warn"
  float Duration = 1;  // seconds that they stay up

  void Describe(engine::Fields& f) override;
  void Play() override { Cycle(++plays_); }
  void Stop() override { ++plays_; }
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnAwake() override;
  engine::Task Cycle(int play);
  engine::Task WarnAfter(float seconds);
  void Raise(bool up);

  int plays_ = 0;  // a cycle goes on only while this is the number that it was started with
};

}  // namespace actor
