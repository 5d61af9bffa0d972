/*
 * Turns a dropped amount into pickups, each a pooled body with a controller bound to it and set
 * going at once.
 */
#include "world/items/ItemDrops.h"

#include <algorithm>

#include "world/items/AItem.h"
#include "world/items/CItem.h"

namespace table::RowEx {

void SpiltDropItem(const RowItem& row, int amount, int spilt, engine::Vec3 pos, engine::Vec3 appearOffest,
                   bool autoAbserb) {
  const int count = std::max(0, std::min(spilt, amount));
  // Ten over 3 gives three pickups of 3 and one of 1. Two over 5 is capped at two pickups of 1,
  // and the remainder of 0 creates nothing. With `spilt` at 0, the whole amount goes into the last
  // pickup.
  const int share = count == 0 ? 0 : amount / count;
  for (int i = 0; i < count; ++i) CreateItem(row, share, pos, appearOffest, autoAbserb);
  CreateItem(row, amount - share * count, pos, appearOffest, autoAbserb);
}

void SpiltDropItem(const RowItem& row, int amount, int spilt, engine::Vec3 pos, bool autoAbserb) {
  SpiltDropItem(row, amount, spilt, pos, engine::Vec3(0), autoAbserb);
}

void CreateItem(const RowItem& row, int amount, engine::Vec3 pos, engine::Vec3 appearOffest, bool /*autoAbserb*/) {
  core::AssetFactory* pool = core::Shortcuts::AssetFactory();
  if (!row.IsValid() || amount <= 0 || !pool) return;
  auto* body = pool->Alloc<actor::AItem>(row.Actor);
  if (!body) return;
  auto* item = core::Shortcuts::Factory()->Alloc<controller::CItem>();
  item->AppearOffset = appearOffest;
  item->Bind(body);
  item->SetPosition(pos);
  item->Category = row.ItemCategory;
  item->Id = row.Id;
  item->Level = row.Level;
  item->Amount = amount;
  item->KeyItem = row.KeyItem;
  item->AutoAbserb = true;
  // Play comes last because it starts the hop with the offset, from the position set above.
  item->Play();
}

}  // namespace table::RowEx
