#pragma once

#include <cstddef>

#include "engine/base/Random.h"
#include "framework/Math.h"

namespace table {

// The place of one of the rows, which must not be empty, drawn by their `Chance` from `chance`, which is
// engine::Random or an engine::SeededRandom. The draw includes 0, which goes to the first row even when that has
// no weight.
template <class Rows, class Chance = engine::Random>
size_t DrawByChance(const Rows& rows, Chance&& chance = {}) {
  int total = 0;
  for (const auto& row : rows) total = core::Math::Add(total, row.Chance);
  const int draw = chance.Int(0, total);
  int sum = 0;
  for (size_t i = 0; i < rows.size(); ++i)
    if ((sum = core::Math::Add(sum, rows[i].Chance)) >= draw) return i;
  return 0;
}

}  // namespace table
