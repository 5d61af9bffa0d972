#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace core {

// Marks a record that is read or written as JSON, through the fields that its Describe lists.
struct IJsonObject {};

// Keys match in any letter case, unknown ones are ignored, and missing ones keep their defaults.
// Reading throws an engine::ContentError that starts with `name`.
class JsonEx {
 public:
  template <class T>
  static std::string ToJson(const T& record, bool indented) {
    return engine::FieldSink::ToText([&](engine::FieldSink out) { engine::WriteField(out, record); }, indented);
  }

  template <class T>
  static T FromJson(std::string_view json, std::string_view name = "JSON") {
    T record{};
    Parse(json, name, [&](const engine::FieldSource& in) { engine::ReadField(in, record); });
    return record;
  }

  template <class T>
  static std::vector<T> FromJsonArray(std::string_view json, std::string_view name = "JSON") {
    return FromJson<std::vector<T>>(json, name);
  }

 private:
  static void Parse(std::string_view json, std::string_view name,
                    const std::function<void(const engine::FieldSource&)>& read);
};

}  // namespace core
