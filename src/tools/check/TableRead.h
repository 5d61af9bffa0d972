#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Fields.h"
#include "tools/check/EachRow.h"

namespace check {

// The rows that a table is read into: how many there are, the fields of each, and where each is.
struct RowSink {
  std::function<void(size_t count)> Resize;
  std::function<engine::Fields(size_t index)> FieldsOf;
  std::function<std::string(size_t index)> PlaceOf;
};

// Reads a table as the game does, but on to its end, so that every value it can't read is a fault of its own. Throws
// for a file that is not a list of rows.
std::vector<std::string> ReadTable(std::string_view text, const std::string& file, const RowSink& rows);

// The faults name a row by its key as well as its index: "Tables/Monster.json: [0] (Id 101, Level 1).Health: ...".
template <class Row>
std::vector<Row> ReadRows(std::string_view text, const std::string& file, std::vector<std::string>& faults) {
  std::vector<Row> rows;
  faults = ReadTable(text, file,
                     {[&](size_t count) { rows.resize(count); }, [&](size_t i) { return engine::Fields::Of(rows[i]); },
                      [&](size_t i) { return RowPlace(i, rows[i]); }});
  return rows;
}

}  // namespace check
