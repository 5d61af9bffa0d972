#pragma once

#include "ui/widgets/SlidingBar.h"

namespace ui {

// The tab bar.
class UIMenuGridButtom : public SlidingBar {
 public:
  UIMenuGridButtom() : SlidingBar(-128) {}
};

}  // namespace ui
