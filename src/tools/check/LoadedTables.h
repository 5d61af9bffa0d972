#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "tables/RowContainer.h"

namespace check {

// The tables as the check loaded them. One that did not load reads as empty, as it does in the game, and each look
// into it is noted: what a rule finds there only follows from that table's own fault, so the rule is set aside. Each
// rule is judged on its own (see Context::Judge), so a rule that needs no such table still gives its fault.
class LoadedTables final : public table::RowContainer {
 public:
  void MarkUnloaded(std::string_view rowName) { unloaded_.emplace(rowName); }
  // The short names of the row types whose tables did not load.
  const std::set<std::string, std::less<>>& Unloaded() const { return unloaded_; }
  // Those of them that were looked in since the last call.
  std::set<std::string> TakeLooks() const { return std::exchange(looked_, {}); }

 protected:
  const core::ITable* FindTable(std::string_view key) const override {
    if (const auto unloaded = unloaded_.find(key); unloaded != unloaded_.end()) looked_.insert(*unloaded);
    return RowContainer::FindTable(key);
  }

 private:
  std::set<std::string, std::less<>> unloaded_;
  mutable std::set<std::string> looked_;
};

}  // namespace check
