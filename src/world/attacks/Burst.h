#pragma once

#include "framework/DoingObject.h"

namespace doing {

// The timing that emits, lasers and throws share: `Repeat` shots, `Delay` apart or all at once.
class Burst {
 public:
  // `time` is how much of the first delay has already passed.
  void Start(int shots, float time) {
    repeat_ = shots;
    time_ = time;
  }

  // Fires what is due, and finishes `doing` after the last shot. A shot may finish it sooner.
  template <class Row, class Fire>
  void Step(core::DoingObject& doing, const Row& row, float deltatime, Fire fire) {
    time_ += deltatime;
    if (time_ <= row.DelaySec()) return;
    time_ = 0;
    do {
      fire();
      if (repeat_ <= 1) doing.Finish();
      if (repeat_ > 0) --repeat_;
    } while (row.MultiShot() && !doing.IsFinished);
  }

 private:
  float time_ = 0;
  int repeat_ = 0;
};

}  // namespace doing
