#include "ui/menus/UIMenuGridButtom.h"

namespace ui {

const engine::Registered<UIMenuGridButtom> registeredMenuGridButtom{"UIMenuGridButtom"};

void UIMenuGridButtom::OnCreate() {
  SlidingBar::OnCreate();
  _toggles = GetNode()->GetAllInChildren<UIToggleMenu>();
}

}  // namespace ui
