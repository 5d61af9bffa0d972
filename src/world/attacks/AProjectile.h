#pragma once

#include "framework/ActorObject.h"

namespace engine {
class TrailRenderer;
}

namespace actor {

// The body of a shot. With the row's Rotate set, art drawn pointing down points along the flight.
class AProjectile final : public core::ActorObject {
 public:
  void Restore() override;

 private:
  void OnAwake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  std::vector<engine::Handle<engine::TrailRenderer>> trails;
};

}  // namespace actor
