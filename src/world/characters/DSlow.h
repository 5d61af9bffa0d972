#pragma once

#include "framework/DoingObjectEx.h"

namespace doing {

// Marks a character as slowed. What that costs it is up to its own stats.
class DSlow final : public core::DoingObjectEx {
 public:
  float sec = 10;

  DSlow* SetUp(float slowSec);
  void Restore() override;

 private:
  void OnInit() override;
  void OnDoing(float deltatime) override;
  void ShowMark(bool show) const;
};

}  // namespace doing
