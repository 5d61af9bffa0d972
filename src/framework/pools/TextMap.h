#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace core {

struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

// A hash map by text that can be searched without making a string.
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// The entry under `key`, added when there is none.
template <class Value>
Value& EntryOf(TextMap<Value>& map, std::string_view key) {
  const auto found = map.find(key);
  return found != map.end() ? found->second : map[std::string(key)];
}

}  // namespace core
