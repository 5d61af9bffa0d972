/*
 * Connects the fields that a record describes with JSON members of the same names. Each field
 * holds an untyped address and a table of functions for its type, through which reading, writing
 * and copying go. The values stay in the record, which must outlive the Fields made from it.
 */
#include "engine/base/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  // tolower is undefined for negative values, hence the unsigned characters.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void Fields::Add(std::string_view name, void* value, const Kind& kind, Refers refers) {
  if (fields_.empty()) fields_.reserve(16);
  fields_.push_back({name, value, &kind, refers});
}

const Fields::Field* Fields::Find(std::string_view key, bool anyCase) const {
  // An exact match wins over one that differs in letter case. The pointer returned is good until
  // another field is added.
  auto field = std::ranges::find(fields_, key, &Field::Name);
  if (field == fields_.end() && anyCase)
    field = std::ranges::find_if(fields_, [&](const Field& f) { return SameLetters(f.Name, key); });
  return field == fields_.end() ? nullptr : &*field;
}

void Fields::Read(const FieldSource& object) const {
  // Goes through the object's members, not the fields. When a strict source fails on an unknown
  // key, the members before it have already been stored.
  for (size_t i = 0, count = object.MemberCount(); i < count; ++i) {
    const FieldSource member = object.Member(i);
    if (const Field* field = Find(member.Key(), object.IsLenient()))
      field->Is->Read(member, field->Value);
    else if (!object.IsLenient())
      member.Fail("unknown field");
  }
}

void Fields::Write(FieldSink object) const {
  for (const Field& field : fields_) field.Is->Write(object.Member(field.Name), field.Value);
}

void Fields::CopyFrom(const Fields& source) const {
  // Fields are paired by position, so both sides must come from the same Describe and list the
  // same fields in the same order.
  for (size_t i = 0; i < fields_.size(); ++i) fields_[i].Is->Copy(source.fields_[i].Value, fields_[i].Value);
}

int detail::ReadEnum(const FieldSource& in, EnumTable names) {
  // A number is taken as it is, without being looked up among the names.
  if (!in.IsText()) return in.Get<int>();
  const auto name = in.Get<std::string>();
  for (const EnumEntry& entry : names)
    if (SameLetters(entry.Name, name)) return entry.Value;
  // The error lists the valid names: "Up" is none of Left, Right.
  std::string known;
  for (const EnumEntry& entry : names) known += fmt::format("{}{}", known.empty() ? "" : ", ", entry.Name);
  in.Fail(fmt::format("\"{}\" is none of {}", name, known));
}

}  // namespace engine
