#pragma once

#include "framework/ActorObject.h"

namespace engine {
class Camera;
}

namespace core {

// The actor that carries the world's camera, on its own node or below it.
class BaseCamera : public ActorObject {
 public:
  engine::Handle<engine::Camera> Camera;

  engine::Camera* GetCamera() const { return Camera; }

 protected:
  void OnAwake() override;
};

}  // namespace core
