/*
 * Declares a chest's controller, which adds only a starting state to Play.
 */
#pragma once

#include "framework/ControllerObject.h"

namespace controller {

class CTreasureChest final : public core::ControllerObject {
 public:
  void Play() override;
};

}  // namespace controller
