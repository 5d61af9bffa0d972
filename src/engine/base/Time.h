#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/PerRun.h"

namespace engine {

// Every clock of the game, in seconds. They move only when a frame begins.
class Time {
 public:
  // A longer frame counts as this long for everything but Real, so that a stall does not become a leap.
  static constexpr float kLongestFrame = 0.1f;

  // The scaled frame time. It follows the scale at once, so a pause stops the rest of its frame too.
  static float Delta() { return Now().UnscaledDelta * Now().Scale; }
  static float UnscaledDelta() { return Now().UnscaledDelta; }
  static float Scale() { return Now().Scale; }
  static void SetScale(float scale) { Now().Scale = scale > 0 ? scale : 0; }
  // Since start-up, whatever the scale.
  static float Real() { return static_cast<float>(Now().Real); }
  static uint64_t Frame() { return Now().Frame; }

  // The device's local date and time.
  static DateTime DeviceClock();
  // From now on the device clock is virtual: it reads `now`, and moves on with Real.
  static void SetDeviceClock(DateTime now) { Now().VirtualStart = now.AddSeconds(-Now().Real); }

  static void BeginFrame(float realSeconds);

 private:
  struct State {
    float UnscaledDelta = 0;
    float Scale = 1;
    double Real = 0;
    uint64_t Frame = 0;
    std::optional<DateTime> VirtualStart;
  };
  static State& Now() { return PerRun<State>(); }
};

}  // namespace engine
