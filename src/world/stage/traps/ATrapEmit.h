#pragma once

#include "engine/tasks/Task.h"
#include "world/stage/traps/ATrap.h"

namespace actor {

class APoint;

// Fires a projectile in one direction, again and again.
class ATrapEmit final : public ATrap {
 public:
  float Cooltime = 1;                    // seconds from the model's return to idle to its next attack
  float FireTime = 1;                    // seconds from the start of the attack to the shot: the player's warning
  engine::Handle<APoint> FirePos;        // where the shot starts; without it, at the trap
  engine::Vec3 EmitDirection{0, -1, 0};  // in the world, of any length

  void Describe(engine::Fields& f) override;
  void Play() override;
  void Stop() override { ++plays_; }

 private:
  engine::Task Cycle(int play);

  int plays_ = 0;  // a cycle goes on only while this is the number that it was started with
};

}  // namespace actor
