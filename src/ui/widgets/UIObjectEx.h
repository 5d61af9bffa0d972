#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace ui {

// Binds the game's buttons and toggles, so that they all click and tick alike. A null control is skipped.
// The action lasts as long as the control, through any trips to a pool, so a widget binds its own once, on creation.
class UIObjectEx {
 public:
  static void AddListener(engine::Button* button, std::function<void()> action);
  // A toggle clicks only when it is turned on.
  static void AddListener(engine::Toggle* toggle, std::function<void(bool)> action);
};

}  // namespace ui
