#pragma once

#include "framework/ActorObject.h"

namespace actor {

// An area that makes the hero say a line, once.
class ATriggerSpeech final : public core::ActorObject {
 public:
  int Id = 1;  // of the line, among those of kind Trigger

  void Describe(engine::Fields& f) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace actor
