#pragma once

#include "world/stage/triggers/ATrigger.h"

namespace actor {

// A trigger without a button, which a spawner completes when its wave has died.
class ATriggerCustom final : public ATrigger {
 public:
  void SetComplete(bool completed) override;
  void Play() override { RestoreCompletion(); }

 private:
  void OnAwake() override { FindRecord(); }
};

}  // namespace actor
