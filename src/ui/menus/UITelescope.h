#pragma once

#include "ui/menus/UIMenuButton.h"

namespace ui {

// Sends the camera to the next goal and back.
class UITelescope : public UIMenuButton {
 public:
  void View(const engine::Callback<>& completed);

  void OnCreate() override;
};

}  // namespace ui
