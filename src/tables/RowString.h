#pragma once

#include <string>
#include <string_view>

namespace engine {
class FieldSource;
}

namespace table {

// A text field of a row. Rows are copied at every shot and hit, so their texts are kept once, for good, and a
// copy allocates nothing.
struct RowString : std::string_view {
  RowString() = default;
  RowString(std::string_view text);
  RowString(const char* text) : RowString(std::string_view(text)) {}

  operator std::string() const { return {begin(), end()}; }
  void ReadField(const engine::FieldSource& in);
};

}  // namespace table
