/*
 * Binds the two key fields, which the derived rows reuse by calling this first.
 */
#include "tables/Row.h"

namespace table {

void LevelRow::Describe(engine::Fields& f) {
  f("Id", Id);
  f("Level", Level);
}

}  // namespace table
