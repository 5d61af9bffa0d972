#pragma once

#include "framework/DoingObjectEx.h"

namespace doing {

// Between two deposits. It ends the cycle, and saves, once the point has enough.
class DConsumerWait final : public core::DoingObjectEx {
  static constexpr float kTick = 0.1f;

  void OnInit() override { wait = kTick; }
  void OnDoing(float deltatime) override;

  float wait = kTick;
};

// One deposit.
class DConsumerSpend final : public core::DoingObjectEx {
  void OnInit() override;
};

}  // namespace doing
