#pragma once

#include <optional>
#include <string>

#include "engine/base/Enum.h"
#include "framework/ShortName.h"
#include "tables/RowContainer.h"
#include "tools/check/Problems.h"

namespace check {

using Store = const table::RowContainer&;

// The file of a table, by the short name of its row type: "RowMonster" is in "Tables/Monster.json".
inline std::string TableFile(std::string_view rowName) { return fmt::format("Tables/{}.json", rowName.substr(3)); }

// What a person looks for in the file to find the row. Where a key names several rows, as a spoken line's and a drop
// table's do, it comes with the kind that the row is of.
template <class Row>
std::string KeyOf(const Row& row) {
  if constexpr (requires { row.SpeechType; })
    return fmt::format(" (Id {}, SpeechType {})", row.Id, engine::EnumName(row.SpeechType));
  else if constexpr (requires { row.DropType; })
    return fmt::format(" (Id {}, DropType {})", row.Id, engine::EnumName(row.DropType));
  else if constexpr (requires { row.QuestType; })
    return fmt::format(" (Day {}, QuestType {})", row.Day, engine::EnumName(row.QuestType));
  else if constexpr (requires { row.Language; })
    return fmt::format(" (Key {}, Language {})", row.Key, engine::EnumName(row.Language));
  else if constexpr (requires { row.Id + row.Level; })
    return fmt::format(" (Id {}, Level {})", row.Id, row.Level);
  else if constexpr (requires { row.Id; })
    return fmt::format(" (Id {})", row.Id);
  else if constexpr (requires { row.Level; })
    return fmt::format(" (Level {})", row.Level);
  else
    return {};  // a row whose index is its key
}

// A row by its index in the file, from 0, and its key: "Tables/Monster.json: [0] (Id 101, Level 1)".
template <class Row>
std::string RowPlace(size_t index, const Row& row) {
  return fmt::format("{}: [{}]{}", TableFile(core::ShortName<Row>()), index, KeyOf(row));
}

// Runs checks on every row of a table, each `(const Row&, Store) -> std::optional<std::string>`. Each check is judged
// on its own, so that one which needs a table that did not load sets aside only its own fault.
template <class Row, class... Checks>
void EachRow(const Context& context, const Checks&... checks) {
  const auto rows = context.Rows.GetRows<Row>();
  for (size_t i = 0; i < rows.size(); ++i)
    (context.Judge(RowPlace(i, rows[i]), [&] { return checks(rows[i], context.Rows); }), ...);
}

inline std::optional<std::string> Missing(bool found, std::string_view what, int id, int level) {
  if (found) return std::nullopt;
  return fmt::format("there is no {} row with Id {} and Level {}", what, id, level);
}

}  // namespace check
