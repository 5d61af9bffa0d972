#pragma once

#include <tuple>

#include "tables/RowEx.h"
#include "tables/localisation/RowText.h"

namespace table {

// The row type of every table, in the order they are loaded in.
using AllRows =
    std::tuple<RowExp, RowSkill, RowEmit, RowProjectile, RowExplosion, RowHit, RowMonster, RowStage, RowItem,
               RowAttachHit, RowChangeProjectile, RowChangeEmit, RowStatUp, RowItemDrop, RowLaser, RowSummon, RowThrow,
               RowCostume, RowCostumeStat, RowCost, RowTime, RowText, RowSpeechBubble, RowLucky, RowBeginnerQuest>;

}  // namespace table
