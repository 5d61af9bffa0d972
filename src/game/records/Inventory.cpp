/*
 * Keeps all items in one list, where category, id and level together pick out an entry; the
 * currency and costume methods mostly call the general ones with the category fixed. Changing the
 * amount of an existing item goes through ItemWrapper::SetAmount, so its cap and its listener take
 * part. An item used up stays in the list at 0. Worn items are in a list of their own and hold
 * only an id.
 */
#include "game/records/Inventory.h"

#include "framework/Math.h"
#include "framework/Shortcuts.h"
#include "tables/RowEx.h"

std::vector<ItemWrapper> Inventory::GetItems(const std::function<bool(const ItemWrapper&)>& condition) const {
  return WrapRecords<ItemWrapper>(user_.Items, condition);
}

std::vector<ItemWrapper> Inventory::GetItems(ItemCatetory category) const {
  return GetItems([=](const ItemWrapper& item) { return item.Category() == category; });
}

std::vector<ItemWrapper> Inventory::GetItems(ItemCatetory category, int id) const {
  return GetItems([=](const ItemWrapper& item) { return item.Category() == category && item.Id() == id; });
}

ItemWrapper Inventory::GetItem(ItemCatetory category, int id, int level) const {
  return ItemWrapper{FindRecord(user_.Items, [=](const Item& item) {
    return item.Category == category && item.Id == id && item.Level == level;
  })};
}

std::shared_ptr<Item> Inventory::FindAtAnyLevel(ItemCatetory category, int id) const {
  return FindRecord(user_.Items, [=](const Item& item) { return item.Category == category && item.Id == id; });
}

ItemWrapper Inventory::AddItem(ItemCatetory category, int id, int level, int amount) {
  ItemWrapper item = GetItem(category, id, level);
  if (item.IsInvalid()) return ItemWrapper{user_.Items.emplace_back(Item{category, id, level, amount}).Pointer()};
  // The cap can swallow part of the gain: 90 plus 20 under a cap of 100 gives 100.
  item.SetAmount(core::Math::Add(item.Amount(), amount));
  return item;
}

ItemWrapper Inventory::RemoveItem(ItemCatetory category, int id, int level, int remove) {
  ItemWrapper item = GetItem(category, id, level);
  // All or nothing: taking 6 from 5 leaves 5. The item is returned either way, so its validity
  // doesn't tell whether anything was taken.
  if (item.IsValid() && item.Amount() >= remove) item.SetAmount(core::Math::Subtract(item.Amount(), remove));
  return item;
}

ItemWrapper Inventory::GetCurrency(int id, int level) const { return GetItem(ItemCatetory::Currency, id, level); }

ItemWrapper Inventory::AddCurrency(int id, int level, int add) {
  return AddItem(ItemCatetory::Currency, id, level, add);
}

ItemWrapper Inventory::RemoveCurrency(int id, int level, int remove) {
  return RemoveItem(ItemCatetory::Currency, id, level, remove);
}

void Inventory::ResetStageCurrency() {
  // A wrapper held elsewhere keeps the dropped item alive but no longer reaches the record. Adding
  // that currency later makes a new item, without the old listener.
  std::erase_if(user_.Items,
                [](const auto& item) { return item->Category == ItemCatetory::Currency && item->Id != kCoin; });
}

bool Inventory::HasCostume(int id) const { return FindAtAnyLevel(ItemCatetory::Costume, id) != nullptr; }

ItemWrapper Inventory::BuyCostume(int id, int level) {
  return HasCostume(id) ? ItemWrapper::Null() : AddItem(ItemCatetory::Costume, id, level, 1);
}

ItemWrapper Inventory::GetCostume(int id) {
  if (auto owned = FindAtAnyLevel(ItemCatetory::Costume, id)) return ItemWrapper{std::move(owned)};
  // A valid cost row of category Owned marks a costume to be granted, so this lookup can add to
  // the record.
  const bool free = table::RowEx::GetRowCost(core::Shortcuts::Rows(), id, 1, table::CostCategory::Owned).IsValid();
  return free ? BuyCostume(id, 1) : ItemWrapper::Null();
}

EquipSlotWrapper Inventory::Equip(EquipSlotId slot, int itemId) {
  // The old entry has to go first: GetEquipSlot takes the first match and would never reach the
  // one appended behind it.
  std::erase_if(user_.EquipSlots, [slot](const auto& equipped) { return equipped->Slot == slot; });
  user_.EquipSlots.emplace_back(EquipSlot{slot, itemId});
  return GetEquipSlot(slot);
}

EquipSlotWrapper Inventory::GetEquipSlot(EquipSlotId slot) const {
  return EquipSlotWrapper{
      FindRecord(user_.EquipSlots, [slot](const EquipSlot& equipped) { return equipped.Slot == slot; })};
}
