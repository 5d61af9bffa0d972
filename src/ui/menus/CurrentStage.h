#pragma once

#include "tables/RowEx.h"

namespace ui {

// The row of the stage that the record is in; not valid before the login.
table::RowStage CurrentStageRow();
// The coin that this stage's free reward and donation pay.
table::RowItem CurrentStageCoin();
// Scatters an item round the hero, as pickups that fly to it at once. Nothing happens without a hero.
void DropAtHero(const table::RowItem& item, int amount, int pickups);

}  // namespace ui
