#pragma once

#include "framework/ActorObject.h"

namespace actor {

class AModel;

// The blade that a saw path moves.
class ATrapSaw final : public core::ActorObject {
 public:
  engine::Callback<core::IController*, engine::Vec3> OnHit;

  void SetAniSpeed(float speed);
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnAwake() override;
  engine::Handle<AModel> Model;
};

}  // namespace actor
