#pragma once

#include "world/hero/DPlayer.h"

namespace actor {
class AVehicle;
}

namespace doing {

// The frog fetches the hero, the camera glides ahead, and the frog sets the hero down there.
class DPlayerWarp final : public DPlayer {
 public:
  engine::Vec3 WarpPoint{0};

  DPlayerWarp* SetUp(engine::Vec3 pos);
  void Restore() override;

 private:
  void OnInit() override;
  void Travel();
  void Arrive();
  void EndRide();
  void PauseWalking(bool pause) const;

  engine::Lease<actor::AVehicle> vehicle_;
};

}  // namespace doing
