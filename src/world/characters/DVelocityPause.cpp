/*
 * Sets the velocity to zero on each run, the last included, until the seconds are used up.
 */
#include "world/characters/DVelocityPause.h"

#include "framework/IController.h"

namespace doing {

DVelocityPause* DVelocityPause::SetUp(float pauseSec) {
  sec = pauseSec;
  return this;
}

void DVelocityPause::Doing(float deltatime, core::IController* subject) {
  subject->SetVelocity(engine::Vec3(0));
  sec -= deltatime;
  if (sec <= 0) Finish();
}

}  // namespace doing
