#pragma once

#include <memory>

#include "framework/IRowContainer.h"
#include "framework/pools/TextMap.h"

namespace table {

// Every loaded table, under the short name of its row type.
class RowContainer : public core::IRowContainer {
 public:
  // Throws, and keeps the old table, when the type has one already.
  template <class Row>
  void AddRows(std::vector<Row> rows) {
    Add(core::ShortName<Row>(), std::make_unique<core::Table<Row>>(std::move(rows)));
  }
  void Clear() override { container.clear(); }

 protected:
  const core::ITable* FindTable(std::string_view key) const override;

 private:
  void Add(std::string_view key, std::unique_ptr<core::ITable> table);

  core::TextMap<std::unique_ptr<core::ITable>> container;
};

}  // namespace table
