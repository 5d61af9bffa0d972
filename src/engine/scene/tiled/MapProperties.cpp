/*
 * Turns custom properties into entries of a node's JSON. KeysOf makes a path of keys from the
 * name, ApplyProperties walks that path and creates what is absent, and ValueOf supplies what is
 * stored at its end. A later property replaces what an earlier one wrote at the same path.
 */
#include "engine/scene/tiled/MapProperties.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/Content.h"
#include "engine/scene/tiled/MapSheet.h"

namespace engine::tiled {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one part, so "a..b" gives "a", "" and "b", and ApplyProperties can reject the
  // empty one.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

// The keys that lead from a node's JSON to what a property's name means.
std::vector<std::string> KeysOf(std::string_view name) {
  constexpr std::array kNodeFields{"Active", "Tag", "Layer", "Position", "Rotation", "Scale"};
  std::vector<std::string> keys;
  // "Arm/Hand:Sprite.Color" leads to Children, Arm, Children, Hand, Components, Sprite, Color.
  if (const size_t colon = name.find(':'); colon != std::string_view::npos) {
    for (const auto& child : Split(name.substr(0, colon), '/')) keys.insert(keys.end(), {"Children", child});
    name.remove_prefix(colon + 1);
  }
  if (std::find(kNodeFields.begin(), kNodeFields.end(), name) == kNodeFields.end()) keys.emplace_back("Components");
  for (const auto& field : Split(name, '.')) keys.push_back(field);
  return keys;
}

Json ValueOf(const FieldSource& property) {
  const FieldSource value = property.At("value");
  const auto type = Optional<std::string>(property, "type");
  if (type == "object") property.Fail("refer to an object by its name, in a string property");
  if (!value.IsText()) return value.Value();

  const auto text = value.Get<std::string>();
  // "#80FF0000" becomes "#FF000080"; a colour without alpha has 7 characters and is kept as it is.
  if (type == "color" && text.size() == 9) return "#" + text.substr(3) + text.substr(1, 2);  // Tiled puts alpha first
  // Other texts are not parsed, so "12" in a string property remains a text.
  if (!text.starts_with('[') && !text.starts_with('{') && text != "null") return text;
  try {
    return ParseJson(text, "not JSON");
  } catch (const ContentError& error) {
    value.Fail(error.what());
  }
}

}  // namespace

void ApplyProperties(const FieldSource& owner, std::string_view reserved, Json& node) {
  ForEachProperty(owner, [&](const std::string& name, const FieldSource& property) {
    if (name == reserved) return;
    constexpr size_t kMostKeys = 24;
    const auto keys = KeysOf(name);
    if (keys.size() > kMostKeys) property.Fail("the name has too many parts");
    Json* target = &node;
    for (const auto& key : keys) {
      if (key.empty()) property.Fail("a part of the name is empty");
      // Indexing turns a null into an object but throws the JSON library's own error on a text or
      // number, which would not name the property.
      if (!target->is_null() && !target->is_object()) property.Fail("another property has set this to a plain value");
      target = &(*target)[key];
    }
    *target = ValueOf(property);
  });
}

}  // namespace engine::tiled
