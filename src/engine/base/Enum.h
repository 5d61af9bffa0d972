#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// An enumeration gets names, for content and for logs, from a function beside it:
//
//   inline engine::EnumTable EnumNames(Side) {
//     static constexpr engine::EnumEntry kNames[] = {{Side::Left, "Left"}, {Side::Right, "Right"}};
//     return kNames;
//   }
struct EnumEntry {
  template <class Enum>
  constexpr EnumEntry(Enum value, std::string_view name) : Value(static_cast<int>(value)), Name(name) {}
  int Value;
  std::string_view Name;
};
using EnumTable = std::span<const EnumEntry>;

// The name of a value, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
  for (const EnumEntry& entry : EnumNames(value))
    if (entry.Value == static_cast<int>(value)) return std::string(entry.Name);
  return std::to_string(static_cast<int>(value));
}

}  // namespace engine
