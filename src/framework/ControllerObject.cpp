/*
 * Links a controller to its actor and steps its doings while it is registered with the scene's
 * updater. Play registers it, and Stop empties the queue and takes it out again. Position and
 * velocity go through the bound actor.
 */
#include "framework/ControllerObject.h"

namespace core {

IActor* ControllerObject::Bind(IActor* actor) {
  // An actor that went back to its pool first may be serving another controller by now.
  if (Actor && Actor != actor && Actor->Controller == this) Actor->Bind(nullptr);
  Actor = actor;
  if (actor) actor->Bind(this);
  return actor;
}

IDoing* ControllerObject::Doing(IDoing* doing) {
  doingQueue.Push({this, doing});
  return doing;
}

void ControllerObject::Pause(bool pause) {
  for (IDoing* doing : GetDoings<IDoing>()) doing->Pause(pause);
}

void ControllerObject::Play() {
  LookAt = {1, 0, 0};
  // Twice in the list would be twice the speed.
  if (std::exchange(IsPlaying, true)) Updater()->RemoveUpdater(this);
  Updater()->AddUpdater(this);
}

void ControllerObject::Stop() {
  const bool wasPlaying = std::exchange(IsPlaying, false);
  ClearDoings();
  if (wasPlaying && Updater()) Updater()->RemoveUpdater(this);
}

engine::Vec3 ControllerObject::Position() const { return Actor ? Actor->GetPosition() : position; }

void ControllerObject::SetPosition(engine::Vec3 value) {
  position = value;
  if (Actor) Actor->SetPosition(value);
}

engine::Vec3 ControllerObject::Velocity() const { return Actor ? Actor->GetVelocity() : engine::Vec3(0); }

void ControllerObject::SetVelocity(engine::Vec3 velocity) {
  // A zero velocity has no direction, so the old LookAt stays. {0, -3, 0} gives {0, -1, 0}.
  if (engine::Length(velocity) > 0) LookAt = engine::Normalized(velocity);
  if (Actor) Actor->SetVelocity(velocity);
}

void ControllerObject::Restore() {
  Stop();
  // Naming the class bypasses virtual dispatch, so a subclass's own Bind doesn't run here.
  ControllerObject::Bind(nullptr);
}

}  // namespace core
