#pragma once

#include "ui/input/UICursor.h"

namespace ui {

// Gives the keys and the gamepad the joystick and the cursor.
class GamePad : public engine::Component {
 public:
  engine::Handle<ui::UICursor> UICursor;

  void Describe(engine::Fields& f) override;
  void OnFrame() override;
};

}  // namespace ui
