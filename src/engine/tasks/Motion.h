#pragma once

#include <functional>
#include <glm/vec4.hpp>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"
#include "engine/tasks/Ease.h"

namespace engine {

// How a shake goes: from one random point at the distance Strength to the next.
struct Shaking {
  float Strength = 1;
  int Vibrato = 10;       // points a second
  float Randomness = 90;  // degrees by which a point may stray from straight opposite the one before
  bool FadeOut = true;
  bool Harmonic = false;  // strays to one side only, so that the points go round
};

// One value changing over time: a step of a Tween. The functions of the namespace `tween` make them.
// The value it starts from is read when the step starts, not when it is made.
class Motion {
 public:
  using Channels = glm::vec4;  // room for any value that can be tweened

  // Goes to `to`. It does nothing once `target`, which `get` and `set` reach into, is destroyed.
  Motion(Owner target, std::function<Channels()> get, std::function<void(Channels)> set, Channels to, float seconds);

  Motion&& With(Ease ease, float amplitude = 1, float period = 0) &&;
  // Swings by `to` and dies away where it started. `elasticity` is how far it swings the other way, 0 to 1.
  Motion&& AsPunch(int vibrato, float elasticity) &&;
  Motion&& AsShake(const Shaking& shaking) &&;
  // Goes to `to` evenly, rising by `height` on the way `jumps` times.
  Motion&& AsJump(float height, int jumps) &&;

  float Duration() const { return seconds_; }
  // Sets the value for the share t of the time.
  void Apply(float t);

 private:
  enum class Path { Straight, Punch, Shake, Jump };
  float PunchAt(float t) const;
  Vec2 ShakeAt(float t);

  Owner target_;
  std::function<Channels()> get_;
  std::function<void(Channels)> set_;
  Channels from_{0};
  Channels to_;
  float seconds_;
  Easing easing_;
  Path path_ = Path::Straight;
  bool started_ = false;
  int legs_ = 1;    // swings, shake points or jumps
  float size_ = 0;  // elasticity or jump height

  Shaking shaking_;
  int leg_ = -1;
  float angle_ = 0;
  Vec2 legStart_{0};
  Vec2 legEnd_{0};
};

inline Motion::Channels ToChannels(float value) { return {value, 0, 0, 0}; }
inline Motion::Channels ToChannels(int value) { return ToChannels(static_cast<float>(value)); }
inline Motion::Channels ToChannels(Vec2 value) { return {value, 0, 0}; }
inline Motion::Channels ToChannels(Vec3 value) { return {value, 0}; }
inline Motion::Channels ToChannels(Color value) { return {value.R, value.G, value.B, value.A}; }

template <class T>
T FromChannels(Motion::Channels channels) {
  constexpr float kLargestInt = 2147483520.0f;
  if constexpr (std::same_as<T, float>)
    return channels.x;
  else if constexpr (std::same_as<T, int>)
    return static_cast<int>(std::round(std::fmax(std::fmin(channels.x, kLargestInt), -kLargestInt)));
  else if constexpr (std::same_as<T, Color>)
    return {channels.x, channels.y, channels.z, channels.w};
  else
    return T(channels);
}

}  // namespace engine
