#pragma once

#include "framework/DoingObject.h"

namespace doing {

// Returns its controller and that one's actor to their pools when the time is up.
class DLifeTime final : public core::DoingObject {
 public:
  DLifeTime* SetLifeSec(float sec);
  void Doing(float deltatime, core::IController* subject) override;

 private:
  float lifeSec = 1;
};

}  // namespace doing
