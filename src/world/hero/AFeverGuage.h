#pragma once

#include <vector>

#include "framework/ActorObject.h"

namespace actor {

// The gauge over the hero.
class AFeverGuage final : public core::ActorObject {
 public:
  std::vector<engine::Handle<engine::Node>> Steps;  // shown above a quarter, a half and three quarters full

  AFeverGuage* SetGuage(float guage);
  void Describe(engine::Fields& f) override;

 private:
  void OnAwake() override { SetGuage(0); }
};

}  // namespace actor
