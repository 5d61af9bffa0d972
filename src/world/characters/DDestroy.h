#pragma once

#include "framework/DoingObject.h"

namespace doing {

// The last doing of an entity: its actor and its controller go back to their pools.
class DDestroy final : public core::DoingObject {
 public:
  void Doing(float deltatime, core::IController* subject) override;
};

}  // namespace doing
