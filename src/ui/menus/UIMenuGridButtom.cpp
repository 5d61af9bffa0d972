/*
 * Registers the tab bar's type; its behaviour comes from SlidingBar.
 */
#include "ui/menus/UIMenuGridButtom.h"

namespace ui {

const engine::Registered<UIMenuGridButtom> registeredMenuGridButtom{"UIMenuGridButtom"};

}  // namespace ui
