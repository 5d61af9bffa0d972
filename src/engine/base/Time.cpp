#include "engine/base/Time.h"

#include <algorithm>

namespace engine {

DateTime Time::DeviceClock() {
  return Now().VirtualStart ? Now().VirtualStart->AddSeconds(Now().Real) : DateTime::SystemNow();
}

void Time::BeginFrame(float realSeconds) {
  State& now = Now();
  // A stall of 0.5 seconds gives a delta of 0.1, yet moves Real, and a virtual device clock, by
  // 0.5.
  now.UnscaledDelta = std::min(realSeconds, kLongestFrame);
  now.Real += realSeconds;
  ++now.Frame;
}

}  // namespace engine
