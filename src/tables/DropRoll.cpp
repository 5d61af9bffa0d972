#include "tables/DropRoll.h"

#include "framework/Math.h"
#include "tables/RowEx.h"
#include "tables/WeightedDraw.h"

namespace table::RowEx {
namespace {

Drop CreateDrop(const RowItemDrop& row, engine::SeededRandom& random, int lucky) {
  const int amount = core::Math::MulDiv(random.Int(row.AmountMin, row.AmountMax), lucky, 1000);
  return {row.ItemCategory, row.ItemId, row.ItemLevel, amount, row.Split};
}

// A Chance entry without an item or an amount is the draw's way of dropping nothing.
bool IsBlank(const RowItemDrop& row) { return row.ItemId == 0 || row.AmountMin == 0 || row.AmountMax == 0; }

}  // namespace

DropRoll::Walk::Walk(const DropRoll& roll)
    : must_(GetRowItemDrops(roll.container_, roll.id_, DropType::Must)),
      byChance_(GetRowItemDrops(roll.container_, roll.id_, DropType::Chance)),
      lucky_(roll.lucky_),
      random_(engine::Random::NewSeed()) {
  Next();
}

// The draws come in the order of the drops: each Must amount, then the Chance entry and its amount.
void DropRoll::Walk::Next() {
  if (IsDone()) return;
  if (!must_.empty()) {
    drop_ = CreateDrop(must_.front(), *random_, lucky_);
    must_ = must_.subspan(1);
    return;
  }
  if (!byChance_.empty()) {
    const RowItemDrop& row = byChance_[DrawByChance(byChance_, *random_)];
    byChance_ = {};  // at most one comes by chance
    if (!IsBlank(row)) {
      drop_ = CreateDrop(row, *random_, lucky_);
      return;
    }
  }
  random_.reset();
}

}  // namespace table::RowEx
