/*
 * Holds the two helpers that turn undefined floating-point cases into 0.
 */
#include "framework/Math.h"

#include <cmath>

namespace core {

int Math::ToInt(double value) {
  // NaN fails both of Clamp's comparisons and would pass through unchanged, so it is caught first.
  return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, INT32_MIN, INT32_MAX));
}

float Math::Ratio(int part, int whole) { return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace core
