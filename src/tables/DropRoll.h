#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <span>

#include "engine/base/Random.h"
#include "framework/IRowContainer.h"
#include "tables/rows/StageRows.h"

namespace table::RowEx {

// One rolled drop.
struct Drop {
  ItemCatetory ItemCategory{};
  int Id = 0;
  int Level = 0;
  int Amount = 0;  // luck included
  int Split = 0;
};

// The roll of a drop table: every Must entry, then one draw among the Chance entries. Nothing is rolled when it is
// made; each walk rolls afresh, with chance of its own, so walking it twice gives two rolls. A walk reads the table
// as it is then, and must end before the tables are loaded again.
class DropRoll {
 public:
  class Walk {
   public:
    using value_type = Drop;
    using difference_type = std::ptrdiff_t;
    using reference = const Drop&;
    using pointer = const Drop*;
    using iterator_category = std::input_iterator_tag;

    Walk() = default;  // the end of every walk
    const Drop& operator*() const { return drop_; }
    const Drop* operator->() const { return &drop_; }
    Walk& operator++() {
      Next();
      return *this;
    }
    void operator++(int) { Next(); }
    bool operator==(const Walk& other) const { return IsDone() == other.IsDone(); }

   private:
    friend class DropRoll;
    explicit Walk(const DropRoll& roll);
    bool IsDone() const { return !random_.has_value(); }
    void Next();

    std::span<const RowItemDrop> must_;
    std::span<const RowItemDrop> byChance_;
    int lucky_ = 0;
    std::optional<engine::SeededRandom> random_;  // none once the walk is over
    Drop drop_;
  };

  // `lucky` is per mille.
  DropRoll(const core::IRowContainer* container, int id, int lucky) : container_(container), id_(id), lucky_(lucky) {}

  Walk begin() const { return Walk(*this); }
  Walk end() const { return {}; }

 private:
  const core::IRowContainer* container_;
  int id_;
  int lucky_;
};

}  // namespace table::RowEx
