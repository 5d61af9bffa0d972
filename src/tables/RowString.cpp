/*
 * Interns row texts, so that equal ones share a single stored copy.
 */
#include "tables/RowString.h"

#include <set>

#include "engine/base/FieldSource.h"

namespace table {
namespace {

std::string_view Keep(std::string_view text) {
  // Set nodes don't move when others are added, so views handed out earlier stay valid.
  static std::set<std::string, std::less<>> kept;
  return *kept.emplace(text).first;
}

}  // namespace

RowString::RowString(std::string_view text) : std::string_view(Keep(text)) {}

void RowString::ReadField(const engine::FieldSource& in) { *this = RowString(std::string_view(in.Get<std::string>())); }

}  // namespace table
