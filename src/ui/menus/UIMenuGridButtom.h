#pragma once

#include <vector>

#include "ui/menus/UIToggleMenu.h"
#include "ui/widgets/SlidingBar.h"

namespace ui {

// The tab bar.
class UIMenuGridButtom : public SlidingBar {
 public:
  UIMenuGridButtom() : SlidingBar(-128) {}

  std::vector<engine::Handle<UIToggleMenu>> _toggles;

  void OnCreate() override;
};

}  // namespace ui
