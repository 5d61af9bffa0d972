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

  // Each element must be an object: a null would otherwise stand for a row of zeros that nobody wrote.
  template <class T>
  static std::vector<T> FromJsonArray(std::string_view json, std::string_view name = "JSON") {
    std::vector<T> records;
    Parse(json, name, [&](const engine::FieldSource& in) {
      records.resize(in.Count());
      for (size_t i = 0; i < records.size(); ++i) engine::Fields::Of(records[i]).Read(in.At(i));
    });
    return records;
  }

 private:
  static void Parse(std::string_view json, std::string_view name,
                    const std::function<void(const engine::FieldSource&)>& read);
};

}  // namespace core
