#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The name of an animator's parameter or state, boiled down to a number (FNV-1a) so that comparing is cheap.
class NameHash {
 public:
  constexpr NameHash() = default;
  constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}
  constexpr explicit NameHash(std::string_view name) : value_(2166136261u) {
    for (const char letter : name) value_ = (value_ ^ static_cast<uint8_t>(letter)) * 16777619u;
  }

  bool operator==(const NameHash&) const = default;

 private:
  uint32_t value_ = 0;
};

}  // namespace engine
