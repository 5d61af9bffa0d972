#pragma once

#include "engine/base/Handle.h"

namespace scene {
class SceneDungeon;
}

namespace playthrough {

// Prints what the run holds (engine::Census) when each stage visit begins and then every so many seconds of the
// virtual clock, so that a long run shows whether anything keeps growing.
class CensusLog {
 public:
  explicit CensusLog(float everySeconds) : every_(everySeconds) {}

  void Watch();

 private:
  void Print(const char* when);

  float every_;
  float next_ = 0;
  int visits_ = 0;
  engine::Handle<scene::SceneDungeon> visit_;
};

}  // namespace playthrough
