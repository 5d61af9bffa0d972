#pragma once

#include "framework/Shortcuts.h"
#include "framework/ui/UIRoot.h"

namespace controller {

// What steers the hero; null in a scene without a joystick.
inline core::IUserInput* UserInput() {
  const core::UIRoot* root = core::Shortcuts::UIRoot();
  return root ? root->UserInput.Get() : nullptr;
}

inline engine::Vec2 Lever() {
  const core::IUserInput* input = UserInput();
  return input ? input->LeverPosition() : engine::Vec2(0);
}

}  // namespace controller
