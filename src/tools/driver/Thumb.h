#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace driver {

// Steers with a finger on the on-screen joystick. Lift it before tapping anything: it is the same finger.
class Thumb {
 public:
  // From the next frame on; a length of 1 is full speed. Does nothing while the joystick is closed.
  void Steer(engine::Vec2 direction);
  void Lift();

 private:
  std::optional<engine::Vec2> at_;
};

}  // namespace driver
