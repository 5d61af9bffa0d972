#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// The physics layers and who meets whom, from "Layers.json". Layer 0 is that of a node which names none.
class Layers {
 public:
  static constexpr int kMost = 16;

  static std::optional<int> Find(std::string_view name);
  // One bit for each layer that this one meets. Meeting is mutual.
  static uint16_t Meets(int layer);
};

}  // namespace engine
