#pragma once

#include "framework/ActorObject.h"

namespace actor {

class AModel;

// A thrown body. Its node travels along the ground while its model rises and falls.
class AThrow final : public core::ActorObject {
 public:
  float JumpHeight = 2;  // the top of the arc, in units

  void Describe(engine::Fields& f) override;
  void Throw(engine::Vec3 start, engine::Vec3 end, float duration);

 private:
  void OnAwake() override;

  engine::Handle<AModel> Model;
};

}  // namespace actor
