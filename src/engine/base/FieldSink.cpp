/*
 * Builds a JSON document in place through sinks that each point at one value inside it. A sink is
 * usable only while the document lives, which in ToText means during the call to the writer.
 */
#include "engine/base/FieldSink.h"

#include <nlohmann/json.hpp>

namespace engine {

std::string FieldSink::ToText(const std::function<void(FieldSink)>& write, bool indented) {
  Json document;
  write(FieldSink(document));
  // Bytes that are not valid UTF-8 are replaced instead of making the dump throw.
  return document.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

void FieldSink::Write(bool value) const { *value_ = value; }
void FieldSink::Write(int value) const { *value_ = value; }
void FieldSink::Write(const std::string& value) const { *value_ = value; }

void FieldSink::BeginList() const { *value_ = Json::array(); }
// Growing the array may move its elements, so finish with one element's sink before appending the
// next.
FieldSink FieldSink::Append() const { return FieldSink(value_->emplace_back()); }
FieldSink FieldSink::Member(std::string_view key) const { return FieldSink((*value_)[std::string(key)]); }

}  // namespace engine
