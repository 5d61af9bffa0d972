/*
 * Binds three coin counters to levels 1 to 3 of one currency each time the bar opens, so that
 * later changes in the inventory reach them by callback.
 */
#include "ui/widgets/UITopMenu.h"

#include "engine/base/Fields.h"
#include "game/FrameworkEx.h"
#include "game/records/Inventory.h"

namespace ui {

const engine::Registered<UITopMenu> registeredTopMenu{"UITopMenu"};

void UITopMenu::Describe(engine::Fields& f) {
  f("Gold", Gold);
  f("Silver", Silver);
  f("Bronze", Bronze);
}

void UITopMenu::OnOpen() {
  SlidingBar::OnOpen();
  Set(Bronze, Inventory::kCoin, 1);
  Set(Silver, Inventory::kCoin, 2);
  Set(Gold, Inventory::kCoin, 3);
}

void UITopMenu::Set(UICurrency* ui, int id, int level) {
  Inventory* inventory = FrameworkEx::Inventory();
  if (!inventory || !ui) return;
  ItemWrapper item = inventory->GetCurrency(id, level);
  // A coin the player has never had gets an entry of zero, so that there is something to watch.
  if (!item.IsValid()) item = inventory->AddCurrency(id, level, 0);
  item.SetMaxAmount(INT32_MAX);
  item.SetOnUpdateAmount({ui, [ui](int amount) { ui->SetCurrency(amount); }});
  ui->MaxCurreny = item.MaxAmount();
  ui->SetCurrency(item.Amount(), false);
}

}  // namespace ui
