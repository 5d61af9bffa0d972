/*
 * Passes the icon's path on to the authored icon widget and returns itself for chaining.
 */
#include "ui/hud/UIHUDItem.h"

#include "engine/base/Fields.h"

namespace ui {

const engine::Registered<UIHUDItem> registeredHUDItem{"UIHUDItem"};

void UIHUDItem::Describe(engine::Fields& f) { f("UIIcon", UIIcon); }

UIHUDItem* UIHUDItem::SetIcon(std::string_view icon) {
  UIIcon->SetIcon(icon);
  return this;
}

}  // namespace ui
