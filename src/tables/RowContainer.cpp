/*
 * Holds one table for each key and lends out plain pointers to them, which last until the map is
 * cleared.
 */
#include "tables/RowContainer.h"

#include <stdexcept>

namespace table {

void RowContainer::Add(std::string_view key, std::unique_ptr<core::ITable> table) {
  if (!container.try_emplace(std::string(key), std::move(table)).second)
    throw std::logic_error("the table " + std::string(key) + " is loaded already");
}

// Null means that no table has this key.
const core::ITable* RowContainer::FindTable(std::string_view key) const {
  const auto found = container.find(key);
  return found == container.end() ? nullptr : found->second.get();
}

}  // namespace table
