#pragma once

#include <algorithm>

// The play time left before the next coffee-time offer. It is not saved.
class CoffeeTime {
 public:
  static constexpr float kInterval = 180;

  float Wait = kInterval;  // Seconds; it runs on below zero until an offer opens.

  // True once the time is up.
  bool Update(float deltatime) { return (Wait -= deltatime) <= 0; }
  void Reset() { Wait = kInterval; }
  // So that no offer opens on the heels of a skill choice.
  void IncreaseIfNecessary() { Wait = std::max(Wait, kShortestGap); }

 private:
  static constexpr float kShortestGap = 5;
};
