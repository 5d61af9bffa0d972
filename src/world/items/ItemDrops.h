#pragma once

#include "engine/base/Geometry.h"
#include "tables/RowEx.h"

namespace table::RowEx {

// Spreads an amount over up to `spilt` equal pickups at `pos`, and one more for the remainder. They hop to within a
// unit of `pos` + `appearOffest`. Every pickup flies to the hero by itself, whatever `autoAbserb` says.
void SpiltDropItem(const RowItem& row, int amount, int spilt, engine::Vec3 pos, engine::Vec3 appearOffest,
                   bool autoAbserb);
void SpiltDropItem(const RowItem& row, int amount, int spilt, engine::Vec3 pos, bool autoAbserb = false);

// One pickup; none for an invalid row or an amount below 1.
void CreateItem(const RowItem& row, int amount, engine::Vec3 pos, engine::Vec3 appearOffest, bool autoAbserb);

}  // namespace table::RowEx
