/*
 * Checks a loaded record against the tables, then its numbers against their ranges. An unknown
 * stage restarts the chain, an unknown worn costume gives way to the default one, and a number out
 * of range moves to the nearest bound.
 */
#include "game/records/RepairRecord.h"

#include "engine/base/Log.h"
#include "framework/Shortcuts.h"
#include "game/records/Inventory.h"
#include "game/records/StageData.h"
#include "tables/RowEx.h"

using core::Shortcuts;
using engine::Log;
namespace RowEx = table::RowEx;

namespace {

void RepairStage(User& user) {
  if (RowEx::GetRowStage(Shortcuts::Rows(), user.Stage->Id).IsValid()) return;
  Log::Error("The saved stage {} does not exist; going on from stage {}", user.Stage->Id, Stage::kFirstId);
  StageData{user}.RestartChain();
}

void RepairCostume(User& user) {
  Inventory inventory{user};
  const EquipSlotWrapper slot = inventory.GetEquipSlot(EquipSlotId::Costume);
  // An empty slot is left empty.
  if (slot.IsInvalid() || RowEx::GetRowCostume(Shortcuts::Rows(), slot.EquipItem()).IsValid()) return;
  Log::Error("The saved costume {} does not exist; going on in the default one", slot.EquipItem());
  const int fallback = RowEx::GetDefaultRowCostume(Shortcuts::Rows()).Id;
  // Equip doesn't check ownership, so the costume is added first; if it is owned already, this
  // changes nothing.
  inventory.BuyCostume(fallback, 1);
  inventory.Equip(EquipSlotId::Costume, fallback);
}

void KeepWithin(int& value, int max, std::string_view what) {
  if (value >= 0 && value <= max) return;
  Log::Error("The saved {} is out of range: {}", what, value);
  value = std::clamp(value, 0, max);
}

void RepairNumbers(User& user) {
  // The default costume's top level bounds the hero level. Without a positive one, only negative
  // levels are corrected, since a bound of 0 would wipe the level.
  const int topLevel = RowEx::GetCostumeMaxLevel(Shortcuts::Rows(), RowEx::GetDefaultRowCostume(Shortcuts::Rows()).Id);
  for (const auto& item : user.Items) {
    KeepWithin(item->MaxAmount, Item::MAX, "cap of an item");
    // Checked against Item::MAX, not the item's own cap, so an amount above that cap is kept.
    KeepWithin(item->Amount, Item::MAX, "amount of an item");
  }
  for (const auto& progress : user.Progress) {
    const bool isLevel = progress->Id == Progress::kHeroLevel && topLevel > 0;
    KeepWithin(progress->Value, isLevel ? topLevel : INT32_MAX, isLevel ? "hero level" : "counter");
  }
  for (const auto& trigger : user.Stage->Triggers) KeepWithin(trigger->Progress, INT32_MAX, "progress of a trigger");
}

}  // namespace

void RepairRecord(User& user) {
  RepairStage(user);
  RepairCostume(user);
  RepairNumbers(user);
}
