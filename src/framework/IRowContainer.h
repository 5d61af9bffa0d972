#pragma once

#include <map>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/ShortName.h"

namespace core {

// Marks a table row. A row type that is looked up by key also has `RowKey IndexKey() const`.
struct IRowObject {};

struct RowKey {
  int First = 0, Second = 0, Third = 0;
  std::string_view Text;
  auto operator<=>(const RowKey&) const = default;
};

struct ITable {
  virtual ~ITable() = default;
};

// The rows of one type in file order, and the same rows grouped by key.
template <class Row>
struct Table final : ITable {
  explicit Table(std::vector<Row> rows) : All(std::move(rows)) {
    if constexpr (requires(Row row) { row.IndexKey(); })
      for (const Row& row : All) ByKey[row.IndexKey()].push_back(row);
  }
  std::vector<Row> All;
  std::map<RowKey, std::vector<Row>> ByKey;
};

// The table store. A table that is not loaded reads as an empty one, and a missing row as the all-zero row.
class IRowContainer {
 public:
  virtual ~IRowContainer() = default;
  virtual void Clear() = 0;

  template <class Row>
  std::span<const Row> GetRows() const {
    const Table<Row>* table = Find<Row>();
    return table ? table->All : std::span<const Row>();
  }
  template <class Row, class Condition>
  std::vector<Row> GetRows(Condition condition) const {
    std::vector<Row> rows;
    for (const Row& row : GetRows<Row>())
      if (condition(row)) rows.push_back(row);
    return rows;
  }
  template <class Row, class Condition>
  Row GetRow(Condition condition) const {
    for (const Row& row : GetRows<Row>())
      if (condition(row)) return row;
    return {};
  }
  template <class Row>
  std::span<const Row> GetRowsByKey(const RowKey& key) const {
    const Table<Row>* table = Find<Row>();
    if (!table) return {};
    const auto found = table->ByKey.find(key);
    return found == table->ByKey.end() ? std::span<const Row>() : found->second;
  }

 protected:
  virtual const ITable* FindTable(std::string_view key) const = 0;

 private:
  template <class Row>
  const Table<Row>* Find() const {
    return static_cast<const Table<Row>*>(FindTable(ShortName<Row>()));
  }
};

}  // namespace core
