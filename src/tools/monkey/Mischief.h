#pragma once

#include <functional>
#include <optional>
#include <random>

#include "engine/base/Geometry.h"
#include "engine/input/Input.h"
#include "tools/driver/Thumb.h"

namespace monkey {

// Random input of every kind a device can send, and the system's own surprises: notices, resizes, stalls and a device
// clock that is set forward or back. It draws on a chance of its own, apart from the game's.
class Mischief {
 public:
  // `step(seconds)` runs one frame that took that long; 0 is an ordinary frame.
  Mischief(uint64_t seed, std::function<void(float)> step);

  // One prank, over one frame or many. Its name goes to `trace` first, when that is set.
  void Prank();
  std::function<void(std::string_view)> Trace;
  // Lets go of every finger, key and stick, and brings the window back.
  void LetGo();

 private:
  int Between(int low, int high);
  float Between(float low, float high);
  bool OneIn(int n);
  engine::Vec2 AnyPoint();
  engine::Vec2 AnyDirection();
  void Frames(int count);

  void Tap(engine::Vec2 point, int frames);
  engine::Vec2 SomethingToTap();
  void TapSomething();
  void Flurry();
  void Drag();
  void SteerWithThumb();
  void Wander();
  void TiltStick();
  void PressPadButton();
  void PressKey();
  void SecondFinger();
  void Minimise();
  void Resize();
  void Stall();
  void SetClock();

  std::mt19937_64 chance_;
  std::function<void(float)> step_;
  driver::Thumb thumb_;
  std::optional<engine::Vec2> fingerDown_;  // a drag may end with the finger left down
  std::optional<engine::Key> keyDown_;      // and a key may stay down
  bool minimised_ = false;
};

}  // namespace monkey
