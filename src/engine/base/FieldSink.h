#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"

namespace engine {

// The place in a JSON document where one value is to be written.
class FieldSink {
 public:
  // The text of the document that `write` fills in: on one line, or indented by two spaces a level.
  static std::string ToText(const std::function<void(FieldSink)>& write, bool indented);

  void Write(bool value) const;
  void Write(int value) const;
  void Write(const std::string& value) const;
  void Write(DateTime value) const { Write(value.ToString()); }

  void BeginList() const;
  FieldSink Append() const;
  FieldSink Member(std::string_view key) const;

 private:
  explicit FieldSink(Json& value) : value_(&value) {}
  Json* value_;
};

}  // namespace engine
