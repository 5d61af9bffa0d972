#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace table {
class RowContainer;
}

namespace check {

// What is wrong with the content, a line each: the file, the place in it, and what is wrong there.
struct Problems {
  std::vector<std::string> Lines;

  void Add(std::string line) { Lines.push_back(std::move(line)); }
  void Add(std::string_view place, std::string_view problem) { Add(fmt::format("{}: {}", place, problem)); }
};

// What every part of the check works with: the tables, loaded once, and the list it adds to.
struct Context {
  const table::RowContainer& Rows;
  Problems& Found;
};

}  // namespace check
