#pragma once

#include "engine/base/Enum.h"

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

EnumTable EnumNames(Ease);

// An ease, with the two figures that only the flashes read.
struct Easing {
  Easing(Ease curve = Ease::OutQuad, float amplitude = 1, float period = 0)
      : Curve(curve), Amplitude(amplitude), Period(period) {}

  Ease Curve;
  float Amplitude;  // how often a flash swings between start and end: 2 is there and back
  float Period;     // 1 lets the swings die away, 0 keeps them whole
};

// How far along a motion is when the share t of its time has passed. t is clamped to 0..1.
float Evaluate(const Easing& easing, float t);

}  // namespace engine
