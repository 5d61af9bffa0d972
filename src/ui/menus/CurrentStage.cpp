/*
 * Finds the table rows that belong to the recorded stage, and drops items at the hero for the
 * menus.
 */
#include "ui/menus/CurrentStage.h"

#include "framework/IController.h"
#include "game/FrameworkEx.h"
#include "game/records/Inventory.h"
#include "game/records/StageData.h"
#include "world/items/ItemDrops.h"

namespace ui {

table::RowStage CurrentStageRow() {
  StageData* stageData = FrameworkEx::StageData();
  // Without stage data the row is a default one, which callers can test with IsValid.
  return stageData ? table::RowEx::GetRowStage(FrameworkEx::Rows(), stageData->GetStage().Id()) : table::RowStage{};
}

table::RowItem CurrentStageCoin() {
  // The coin's row depends on the stage's DonationLevel.
  return table::RowEx::GetRowItem(FrameworkEx::Rows(), ItemCatetory::Currency, Inventory::kCoin,
                                  CurrentStageRow().DonationLevel);
}

void DropAtHero(const table::RowItem& item, int amount, int pickups) {
  if (const auto* hero = core::Shortcuts::Player())
    table::RowEx::SpiltDropItem(item, amount, pickups, hero->Position(), true);
}

}  // namespace ui
