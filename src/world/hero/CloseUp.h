#pragma once

#include "engine/base/Callback.h"

namespace controller {
class CPlayer;
}

namespace doing {

// The moment in which the camera zooms in on the hero and time slows down, for a doing to step.
// There is one camera and one clock, so a second close-up waits until the first has zoomed out again.
class CloseUp {
 public:
  enum class Cue { None, Slowed, Over };

  float Wait = 0;       // scaled seconds of slow motion left
  bool IsInit = false;  // the zoom has arrived and time is slow

  // Gives each cue once. After Over, call End.
  Cue Step(engine::Object& doing, controller::CPlayer& hero, float deltatime);
  // Brings back the normal speed and zoom. It does nothing when the close-up isn't under way.
  void End(engine::Callback<> zoomedOut = {});

 private:
  bool underWay_ = false;
};

}  // namespace doing
