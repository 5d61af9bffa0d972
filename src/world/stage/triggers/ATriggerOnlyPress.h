#pragma once

#include "world/stage/triggers/AGaugeTrigger.h"

namespace actor {

// A pad that the hero stands on until its gauge is full.
class ATriggerOnlyPress final : public AGaugeTrigger {
 public:
  void SetComplete(bool completed) override;
  void Play() override { RestoreCompletion(); }
};

}  // namespace actor
