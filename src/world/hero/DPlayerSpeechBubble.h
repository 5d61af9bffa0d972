#pragma once

#include "world/hero/DPlayer.h"

namespace doing {

// The hero's chatter: one line after half a minute or so, and then a fresh doing for the next.
class DPlayerSpeechBubble final : public DPlayer {
 public:
  float Wait = 0;

  // Speaks at the next step.
  void Speech() { Wait = 0; }
  void WaitReset();

 private:
  void OnInit() override { WaitReset(); }
  void OnDoing(float deltatime) override;
};

}  // namespace doing
