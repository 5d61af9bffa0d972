#pragma once

#include <algorithm>
#include <span>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// The value at `t` (0 to 1) of a ramp whose stops are evenly spaced; `otherwise` when it has none.
template <class Value>
Value SampleRamp(std::span<const Value> stops, float t, Value otherwise) {
  if (stops.empty()) return otherwise;
  const float at = (t > 0 ? std::min(t, 1.0f) : 0) * static_cast<float>(stops.size() - 1);
  const auto before = static_cast<std::size_t>(at);
  const Value &from = stops[before], &to = stops[std::min(before + 1, stops.size() - 1)];
  if constexpr (std::is_same_v<Value, Color>) {
    return Lerp(from, to, at - static_cast<float>(before));
  } else {
    return from + (to - from) * (at - static_cast<float>(before));
  }
}

}  // namespace engine
