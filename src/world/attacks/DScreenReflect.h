#pragma once

#include "framework/DoingObject.h"

namespace doing {

// Turns a bouncing shot back at the edges of the screen.
class DScreenReflect final : public core::DoingObject {
 public:
  void Doing(float deltatime, core::IController* subject) override;
};

}  // namespace doing
