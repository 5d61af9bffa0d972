#pragma once

#include <optional>
#include <string_view>

#include "engine/base/FieldSource.h"

namespace engine::tiled {

// Calls `visit(name, property)` for each custom property of a map, layer, object or tile.
template <class Visit>
void ForEachProperty(const FieldSource& owner, Visit&& visit) {
  const auto properties = owner.Find("properties");
  for (size_t i = 0; properties && i < properties->Count(); ++i) {
    const FieldSource property = properties->At(i);
    visit(property.At("name").Get<std::string>(), property);
  }
}

template <class T>
std::optional<T> FindProperty(const FieldSource& owner, std::string_view wanted) {
  std::optional<T> found;
  ForEachProperty(owner, [&](const std::string& name, const FieldSource& property) {
    if (name == wanted) found = property.At("value").Get<T>();
  });
  return found;
}

// Writes the owner's custom properties, all but the `reserved` one, into the JSON of its node. A name is
// "Component.Field", "Component" or a field of the node such as "Active", after an optional "Child/Grandchild:".
// A text that is a JSON list, object or null stands for that.
void ApplyProperties(const FieldSource& owner, std::string_view reserved, Json& node);

}  // namespace engine::tiled
