#pragma once

#include "framework/ActorObject.h"

namespace actor {

// The area within which pickups start flying to the hero.
class AItemDetector final : public core::ActorObject {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

// The area within which they are collected.
class AItemGetter final : public core::ActorObject {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
};

// Marks the body that presses pads.
class ATriggerPresser final : public core::ActorObject {};

}  // namespace actor
