/*
 * Parses the text and passes it to the caller's reader as a lenient source.
 */
#include "framework/JsonEx.h"

#include <nlohmann/json.hpp>

namespace core {

void JsonEx::Parse(std::string_view json, std::string_view name,
                   const std::function<void(const engine::FieldSource&)>& read) {
  const engine::Json document = engine::ParseJson(json, name);
  const engine::FieldSource source = engine::FieldSource(document, name).Lenient();
  // Without this, a bare null could pass for a record.
  if (source.IsNull()) source.Fail("holds nothing but null");
  read(source);
}

}  // namespace core
