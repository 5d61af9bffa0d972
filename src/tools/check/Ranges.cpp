#include "tools/check/Ranges.h"

#include <fmt/core.h>

#include <cmath>

namespace check {
namespace {

// The number that a field holds, where it is one.
std::optional<double> NumberOf(const engine::Fields::Field& field) {
  if (field.Is->Type == typeid(int)) return *static_cast<const int*>(field.Value);
  if (field.Is->Type == typeid(float)) return *static_cast<const float*>(field.Value);
  return std::nullopt;
}

// The field at `path`, which may lead into records, as "Input.ItemAmount".
std::optional<double> ValueAt(const engine::Fields& fields, std::string_view path) {
  const size_t dot = path.find('.');
  const engine::Fields::Field* field = fields.Find(path.substr(0, dot), false);
  if (!field) return std::nullopt;
  if (dot == std::string_view::npos) return NumberOf(*field);
  std::optional<double> value;
  field->Is->Inner(field->Value, [&](const std::string& place, const engine::Fields& record) {
    if (place.empty()) value = ValueAt(record, path.substr(dot + 1));
  });
  return value;
}

// A whole number as a whole number, and any other as short as it reads.
std::string Number(double value) {
  if (value == std::trunc(value) && std::abs(value) < 1e15) return fmt::format("{:.0f}", value);
  return fmt::format("{:g}", value);
}

}  // namespace

void AddRangeProblems(const engine::Fields& fields, std::span<const Range> ranges, std::vector<std::string>& problems) {
  for (const Range& range : ranges) {
    const auto value = ValueAt(fields, range.Field);
    if (!value) continue;
    const double least = range.NotBelow.empty() ? -kAny : ValueAt(fields, range.NotBelow).value_or(-kAny);
    const std::string at = fmt::format("{}: {}", range.Field, Number(*value));
    if (*value < range.Least)
      problems.push_back(fmt::format("{} is below {}: {}", at, Number(range.Least), range.Why));
    else if (*value > range.Most)
      problems.push_back(fmt::format("{} is above {}: {}", at, Number(range.Most), range.Why));
    else if (*value < least)
      problems.push_back(fmt::format("{} is below {} {}: {}", at, range.NotBelow, Number(least), range.Why));
  }
}

}  // namespace check
