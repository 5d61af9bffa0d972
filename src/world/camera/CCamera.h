#pragma once

#include "engine/base/Callback.h"
#include "framework/ControllerObject.h"

namespace doing {
class DCamera;
}

namespace controller {

// Keeps the camera on the hero.
class CCamera final : public core::ControllerObject {
 public:
  engine::Lease<doing::DCamera> DCamera;

  void Play() override;
  // Glides to a hero who has been put somewhere else.
  void SearchPlayer(engine::Callback<> searched);
};

}  // namespace controller
