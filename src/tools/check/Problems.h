#pragma once

#include <fmt/core.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/check/LoadedTables.h"

namespace check {

// What is wrong with the content, a line each: the file, the place in it, and what is wrong there. A picture that
// can't be drawn is one line, which names the places that use it.
struct Problems {
  std::vector<std::string> Lines;
  // For each table that did not load, by the short name of its row type, how many checks needed it.
  std::map<std::string, int> Skipped;

  void Add(std::string line);
  void Add(std::string_view place, std::string_view problem) { Add(fmt::format("{}: {}", place, problem)); }

 private:
  struct Picture {
    size_t Line;
    std::vector<std::string> Users;
  };
  // By the picture's file and what is wrong with it.
  std::map<std::string, Picture, std::less<>> pictures_;
};

// What every part of the check works with: the tables, loaded once, and the list it adds to.
struct Context {
  const LoadedTables& Rows;
  Problems& Found;

  // Adds what `rule` finds wrong at `place`. A rule that looked in a table that did not load is skipped instead, or
  // one missing table would bring a fault from everything that names its rows. Rules don't nest, so the looks noted
  // while it runs are its own.
  template <class Rule>
  void Judge(std::string_view place, Rule&& rule) const {
    Rows.TakeLooks();
    const std::optional<std::string> problem = rule();
    const std::set<std::string> looked = Rows.TakeLooks();
    for (const std::string& table : looked) ++Found.Skipped[table];
    if (problem && looked.empty()) Found.Add(place, *problem);
  }
};

}  // namespace check
