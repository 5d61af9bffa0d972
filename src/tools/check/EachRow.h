#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/ShortName.h"
#include "tables/RowContainer.h"
#include "tools/check/Problems.h"

namespace check {

using Store = const table::RowContainer&;

template <class Row>
using RowCheck = std::function<std::optional<std::string>(const Row&, Store)>;

// Runs a check on every row of a table; a problem is placed by the row's index in the file, and its key.
template <class Row>
void EachRow(const Context& context, const RowCheck<Row>& check) {
  const auto rows = context.Rows.GetRows<Row>();
  for (size_t i = 0; i < rows.size(); ++i)
    if (const auto problem = check(rows[i], context.Rows)) {
      std::string key;
      if constexpr (requires { rows[i].Level; })
        key = fmt::format(" (Id {}, Level {})", rows[i].Id, rows[i].Level);
      else if constexpr (requires { rows[i].Id; })
        key = fmt::format(" (Id {})", rows[i].Id);
      context.Found.Add(fmt::format("Tables/{}.json: [{}]{}", core::ShortName<Row>().substr(3), i, key), *problem);
    }
}

inline std::optional<std::string> Missing(bool found, std::string_view what, int id, int level) {
  if (found) return std::nullopt;
  return fmt::format("there is no {} row with Id {} and Level {}", what, id, level);
}

// Whichever of these fails first.
inline std::optional<std::string> First(std::initializer_list<std::optional<std::string>> problems) {
  for (const auto& problem : problems)
    if (problem) return problem;
  return std::nullopt;
}

}  // namespace check
