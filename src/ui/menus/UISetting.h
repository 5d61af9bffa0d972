#pragma once

#include "ui/menus/UIMenuButton.h"

namespace ui {

// The gear, which opens the settings in place of the top popup.
class UISetting : public UIMenuButton {
 public:
  void OnCreate() override;
};

// Opens the wardrobe in the same way.
class UICostumeButton : public UIMenuButton {
 public:
  void OnCreate() override;
};

}  // namespace ui
