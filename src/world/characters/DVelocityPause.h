#pragma once

#include "framework/DoingObject.h"

namespace doing {

// Holds its subject still for a while.
class DVelocityPause final : public core::DoingObject {
 public:
  float sec = 10;

  DVelocityPause* SetUp(float pauseSec);
  void Doing(float deltatime, core::IController* subject) override;
};

}  // namespace doing
