#pragma once

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace engine {

class Button;
class Label;
class Slider;

// The root of a full-screen clip that stands in for a rewarded video. It removes itself when it is over.
class RewardedClip : public Component {
 public:
  float Length = 5;         // Seconds to watch for the reward.
  Handle<Label> Countdown;  // Shows the whole seconds left.
  Handle<Slider> Progress;  // Fills as the clip runs.
  Handle<Button> Close;     // Ends the clip early, as the back key does.

  void Describe(Fields& f) override;

  // `onEnded` is told whether the clip was watched to its end.
  Task Play(Callback<bool> onEnded);

 private:
  bool closing_ = false;
};

}  // namespace engine
