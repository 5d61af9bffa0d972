/*
 * Turns a share of time into a share of the way along a motion. Evaluate clamps the time and hands
 * the flashes to Swing, which calls Evaluate again with a plain curve for each swing. The
 * remaining curves come from In, which knows just the "in" shape of a family; the "out" and
 * "in-out" shapes are mirrored from it. This relies on the order of both enums.
 */
#include "engine/tasks/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The curves come in threes (in, out, in-out), in the order of `Ease`.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };
// Evaluate divides by three to find the family, so the two enums must stay in step: InBounce lies
// 24 after InSine, and Bounce is family 8.
static_assert(static_cast<int>(Ease::InBounce) - static_cast<int>(Ease::InSine) ==
              3 * static_cast<int>(Family::Bounce));

// A ball dropped on 1: four parabolas, each a quarter as deep as the one before.
float Drop(float t) {
  const float x = t * 2.75f;
  // A parabola that is 1 at both ends and dips by halfWidth squared in the middle, so neighbouring
  // arcs meet at 1. The second runs from x = 1 to 2 and is lowest at 1.5, with 0.75.
  const auto arc = [x](float middle, float halfWidth) {
    return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
  };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5f, 0.5f);
  return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float In(Family family, float t) {
  constexpr float kPullBack = 1.70158f;  // overshoots by a tenth
  // The ends are returned exactly because some formulas miss them: Expo would give 2^-10, about
  // 0.001, at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Expo:
      return std::exp2(10 * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Back:
      return t * t * ((kPullBack + 1) * t - kPullBack);
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
    case Family::Bounce:
      return 1 - Drop(1 - t);
  }
  return t;
}

float Swing(const Easing& easing, Ease eachSwing, float t) {
  const float count = std::max(std::round(easing.Amplitude), 1.0f);
  // At t = 1 the floor equals count; the cap keeps the time in the last swing, at its end, rather
  // than starting another.
  const float done = std::min(std::floor(t * count), count - 1);
  const float within = t * count - done;
  const bool returning = std::fmod(done, 2.0f) == 1;
  const float whole = Evaluate(eachSwing, returning ? 1 - within : within);
  // Where the last swing ends: 0 after an even count, 1 after an odd one. Period shrinks the
  // distance to it. With two linear swings, t = 0.75 is halfway back at 0.5; a Period of 1 makes
  // that 0.125.
  const float rest = std::fmod(count, 2.0f);
  return rest + (whole - rest) * (1 - std::clamp(easing.Period, 0.0f, 1.0f) * t);
}

}  // namespace

EnumTable EnumNames(Ease) {
  // clang-format off
  static constexpr EnumEntry kNames[] = {
      {Ease::Linear, "Linear"},
      {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
      {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
      {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
      {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
      {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
      {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"},
      {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
      {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
      {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
      {Ease::Flash, "Flash"}, {Ease::InFlash, "InFlash"}, {Ease::OutFlash, "OutFlash"}, {Ease::InOutFlash, "InOutFlash"},
  };
  // clang-format on
  return kNames;
}

float Evaluate(const Easing& easing, float t) {
  // Written so that NaN fails the comparison and becomes 0.
  t = t > 0 ? std::min(t, 1.0f) : 0;
  switch (easing.Curve) {
    case Ease::Linear:
      return t;
    case Ease::Flash:
      return Swing(easing, Ease::Linear, t);
    case Ease::InFlash:
      return Swing(easing, Ease::InQuad, t);
    case Ease::OutFlash:
      return Swing(easing, Ease::OutQuad, t);
    case Ease::InOutFlash:
      return Swing(easing, Ease::InOutQuad, t);
    default:
      break;
  }
  // OutCubic gives 7: 7 / 3 is family 2, Cubic, and the remainder 1 means "out".
  const int index = static_cast<int>(easing.Curve) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / 3);
  if (index % 3 == 0) return In(family, t);
  if (index % 3 == 1) return 1 - In(family, 1 - t);
  return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
}

}  // namespace engine
