/*
 * Counts a lifetime down by frame time, then gives back the actor before the controller through
 * which it is reached.
 */
#include "world/attacks/DLifeTime.h"

#include "framework/IActor.h"
#include "framework/IController.h"

namespace doing {

DLifeTime* DLifeTime::SetLifeSec(float sec) {
  lifeSec = sec;
  return this;
}

void DLifeTime::Doing(float deltatime, core::IController* subject) {
  lifeSec -= deltatime;
  if (lifeSec > 0) return;
  Finish();
  if (subject->Actor) subject->Actor->RestoreSelf();
  subject->RestoreSelf();
}

}  // namespace doing
