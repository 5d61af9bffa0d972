#pragma once

#include <cmath>

#include "engine/base/Time.h"

namespace engine {

// Measures how fast a list is being dragged, so that it can glide on when the finger lets go.
class Glide {
 public:
  float Speed = 0;  // Canvas units a second.

  bool IsHeld() const { return held_; }
  void Hold() { *this = {}, held_ = true; }
  void Drag(float distance) { dragged_ += distance; }
  void Release() { held_ = false; }

  // Once a frame while held. Averaged, because a finger does not report in every frame.
  void Sample() {
    if (Time::UnscaledDelta() > 0) Speed += (dragged_ / Time::UnscaledDelta() - Speed) * Share(20);
    dragged_ = 0;
  }

  // How much of the way to its goal something goes in this frame, when it closes in at that rate.
  static float Share(float rate) { return 1 - std::exp(-rate * Time::UnscaledDelta()); }

 private:
  bool held_ = false;
  float dragged_ = 0;
};

}  // namespace engine
