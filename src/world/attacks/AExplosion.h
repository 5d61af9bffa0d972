#pragma once

#include "world/characters/AEffect.h"

namespace actor {

// The area of an explosion. It gets the trigger "Die" after the last pulse, and ends as any effect does.
class AExplosion final : public AEffect {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(engine::Collider& other) override { OnTriggerEnter(other); }
};

}  // namespace actor
