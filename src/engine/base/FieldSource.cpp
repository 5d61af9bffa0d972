/*
 * Reads typed values out of a JSON tree and reports faults with their place. Each child is a copy
 * of its parent source, pointed at an inner value and linked back to the parent. The Read
 * overloads check type and range before they convert; on a fault, the links are followed up to the
 * root to name the place in the ContentError.
 */
#include "engine/base/FieldSource.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Content.h"

namespace engine {

// Children are copied from their parent, so the flag reaches everything read through the result,
// while this source stays as it was.
FieldSource FieldSource::Lenient() const {
  FieldSource lenient = *this;
  lenient.lenient_ = true;
  return lenient;
}

// A value as the file has it, for a fault: `"ten"`, `2.5`, or the start of a longer one.
std::string FieldSource::Written() const {
  constexpr size_t kLongest = 40;
  const std::string text = value_->dump();
  return text.size() > kLongest ? fmt::format("{}...", std::string_view(text).substr(0, kLongest)) : text;
}

bool FieldSource::IsNull() const { return value_->is_null(); }
bool FieldSource::IsText() const { return value_->is_string(); }
bool FieldSource::IsNumber() const { return value_->is_number(); }
bool FieldSource::IsList() const { return value_->is_array(); }

size_t FieldSource::Count() const {
  if (!IsList()) Fail("expected a list");
  return value_->size();
}

FieldSource FieldSource::At(size_t index) const {
  // Count fails first when the value is no list.
  if (index >= Count()) Fail("the list is too short");
  return Child((*value_)[index], {}, index);
}

size_t FieldSource::MemberCount() const {
  if (!value_->is_object()) Fail("expected an object");
  return value_->size();
}

FieldSource FieldSource::Member(size_t index) const {
  // Neither the type nor the index is checked, so call this only on an object and with an index
  // below MemberCount.
  const auto& [key, value] = value_->get_ref<const Json::object_t&>().data()[index];
  return Child(value, key, 0);
}

std::optional<FieldSource> FieldSource::Find(std::string_view key) const {
  // Letter case matters here even in a lenient source; Fields does the lenient matching.
  for (size_t i = 0, count = MemberCount(); i < count; ++i)
    if (const FieldSource member = Member(i); member.key_ == key) return member;
  return std::nullopt;
}

FieldSource FieldSource::At(std::string_view key) const {
  const auto member = Find(key);
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *member;
}

void FieldSource::Read(bool& out) const {
  if (!value_->is_boolean()) Fail(Written() + " is neither true nor false");
  out = value_->get<bool>();
}

void FieldSource::Read(int& out) const {
  // A value that is no number becomes 0.5 and so fails the next test with the same message. 2.0
  // passes as 2.
  const double number = IsNumber() ? value_->get<double>() : 0.5;
  if (number != std::trunc(number)) Fail(Written() + " is not a whole number");
  // Converting a double outside the range of int is undefined, so this must come before the cast.
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    Fail(Written() + " is too big");
  out = static_cast<int>(number);
}

void FieldSource::Read(float& out) const {
  if (!IsNumber()) Fail(Written() + " is not a number");
  // Compared as a double, before the value is narrowed to a float.
  if (std::abs(value_->get<double>()) > 1e9) Fail(Written() + " is too big");
  out = value_->get<float>();
}

void FieldSource::Read(std::string& out) const {
  // Null is accepted as an empty text.
  if (IsNull()) return out.clear();
  if (!IsText()) Fail(Written() + " is not a text");
  out = value_->get_ref<const std::string&>();
}

void FieldSource::Read(Vec2& out) const {
  if (IsNumber())
    out = Vec2(Get<float>());
  else if (Count() == 2)
    out = {At(0).Get<float>(), At(1).Get<float>()};
  else
    Fail("expected [x, y]");
}

void FieldSource::Read(Vec3& out) const {
  // Count itself fails when the value is no list. Two numbers leave z at 0.
  if (Count() != 2 && Count() != 3) Fail("expected [x, y] or [x, y, z]");
  out = {At(0).Get<float>(), At(1).Get<float>(), Count() == 3 ? At(2).Get<float>() : 0};
}

void FieldSource::Read(Color& out) const {
  std::string text = Get<std::string>();
  // Six digits get an opaque alpha, so only the nine-character form needs parsing: "#ff8000"
  // becomes "#ff8000ff" and gives 255, 128, 0 and 255.
  if (text.size() == 7) text += "ff";
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing has to reach the end of the text, which rejects a stray letter after valid digits.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
    Fail("expected a colour, \"#rrggbb\" or \"#rrggbbaa\"");
  const auto channel = [bits](int shift) { return static_cast<int>(bits >> shift & 255); };
  out = Color::Bytes(channel(24), channel(16), channel(8), channel(0));
}

void FieldSource::Read(DateTime& out) const {
  const auto time = DateTime::Parse(Get<std::string>());
  if (!time) Fail("expected a date and time");
  out = *time;
}

void FieldSource::Fail(std::string_view problem) const { throw ContentError(fmt::format("{}: {}", Place(), problem)); }

FieldSource FieldSource::Child(const Json& value, std::string_view key, size_t index) const {
  // The copy carries the lenient flag and the node along.
  FieldSource child = *this;
  child.value_ = &value;
  // The address of this source is kept, not a copy, so the parent must outlive the child and must
  // not move meanwhile.
  child.parent_ = this;
  child.key_ = key;
  child.index_ = index;
  return child;
}

std::string FieldSource::Place() const {
  // The root has no parent, and its key is the place given to the constructor.
  if (!parent_) return std::string(key_);
  // A colon follows the root and dots separate deeper keys. The Speed member of the third element
  // in a root list reads "Tables/Skill.json: [2].Speed".
  const std::string outer = parent_->Place() + (parent_->parent_ ? "" : ": ");
  if (parent_->IsList()) return fmt::format("{}[{}]", outer, index_);
  return fmt::format("{}{}{}", outer, parent_->parent_ ? "." : "", key_);
}

}  // namespace engine
