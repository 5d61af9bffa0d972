/*
 * Carries a value along a straight, punching, shaking or jumping path. The As... methods choose
 * the path and set the ease to Linear, so With has to come after them to count. Apply reads the
 * starting value on its first call, keeps it for later ones, and passes each result to the setter.
 */
#include "engine/tasks/Motion.h"

#include <algorithm>
#include <utility>

#include "engine/base/Random.h"

namespace engine {
namespace {

// Rounds to the nearest whole number: 0.25 seconds at 10 a second makes 3. The clamp comes before
// the cast so that a huge product still fits an int.
int LegsIn(float seconds, int perSecond, int fewest) {
  constexpr float kMost = 10000;
  return std::max(static_cast<int>(std::clamp(seconds * static_cast<float>(perSecond) + 0.5f, 0.0f, kMost)), fewest);
}

}  // namespace

Motion::Motion(Owner target, std::function<Channels()> get, std::function<void(Channels)> set, Channels to,
               float seconds)
    : target_(target),
      get_(std::move(get)),
      set_(std::move(set)),
      to_(to),
      seconds_(seconds > 0 && std::isfinite(seconds) ? seconds : 0) {}

Motion&& Motion::With(Ease ease, float amplitude, float period) && {
  easing_ = {ease, amplitude, period};
  return std::move(*this);
}

Motion&& Motion::AsPunch(int vibrato, float elasticity) && {
  path_ = Path::Punch;
  legs_ = LegsIn(seconds_, vibrato, 1);
  size_ = elasticity;
  return std::move(*this).With(Ease::Linear);
}

Motion&& Motion::AsShake(const Shaking& shaking) && {
  path_ = Path::Shake;
  // At least two, because the last leg only leads back to the start.
  legs_ = LegsIn(seconds_, shaking.Vibrato, 2);
  shaking_ = shaking;
  return std::move(*this).With(Ease::Linear);
}

Motion&& Motion::AsJump(float height, int jumps) && {
  path_ = Path::Jump;
  legs_ = std::max(jumps, 1);
  size_ = height;
  return std::move(*this).With(Ease::Linear);
}

void Motion::Apply(float t) {
  if (!target_.IsAlive()) return;
  if (!std::exchange(started_, true)) from_ = get_();
  const float along = Evaluate(easing_, t);
  if (path_ == Path::Punch) return set_(from_ + to_ * PunchAt(along));
  if (path_ == Path::Shake) return set_(from_ + Channels(ShakeAt(along), 0, 0));

  // At the end `to_` is used itself, as the sum could miss it by a rounding error.
  Channels value = along == 1 ? to_ : from_ + (to_ - from_) * along;
  if (path_ == Path::Jump) {
    // Taken from t, not the eased share, so an ease leaves the hops alone. With two jumps, t =
    // 0.25 is the middle of the first, at full height.
    const float hop = std::fmod(t * static_cast<float>(legs_), 1.0f);
    value.y += size_ * 4 * hop * (1 - hop);
  }
  set_(value);
}

// Each swing is half a sine wave, weaker than the one before. With four swings, t = 0.375 is the
// middle of the second: -1 * 0.75, then scaled by the elasticity.
float Motion::PunchAt(float t) const {
  const auto swings = static_cast<float>(legs_);
  const float swing = std::sin(std::numbers::pi_v<float> * t * swings) * (1 - std::floor(t * swings) / swings);
  return swing < 0 ? swing * size_ : swing;
}

Vec2 Motion::ShakeAt(float t) {
  if (t >= 1) return Vec2(0);
  const float along = t * static_cast<float>(legs_);
  // A new point is drawn only when a new leg begins; the old end becomes the new start, so the
  // path has no jumps.
  if (const int leg = static_cast<int>(along); leg != leg_) {
    const float stray = Random::Float(shaking_.Harmonic ? 0 : -shaking_.Randomness, shaking_.Randomness);
    angle_ = leg_ < 0 ? Random::Float(0, 360) : angle_ + 180 + stray;
    const float reach = leg == legs_ - 1 ? 0 : shaking_.Strength * (shaking_.FadeOut ? 1 - t : 1);
    legStart_ = std::exchange(legEnd_, Vec2(Rotated({reach, 0, 0}, angle_)));
    leg_ = leg;
  }
  return legStart_ + (legEnd_ - legStart_) * (along - static_cast<float>(leg_));
}

}  // namespace engine
