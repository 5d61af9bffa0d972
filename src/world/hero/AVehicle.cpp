/*
 * Carries the hero on or off by two equal hops that meet at the stop. Between them the hero's node
 * is hidden or shown, and after the second the caller's callback runs. Both directions share one
 * callback slot, so a ride begun before the last has ended replaces its callback.
 */
#include "world/hero/AVehicle.h"

#include "engine/base/Fields.h"
#include "framework/IController.h"

namespace actor {

using engine::Vec3;

const engine::Registered<AVehicle> registered{"AVehicle"};

void AVehicle::Describe(engine::Fields& f) {
  ACharacter::Describe(f);
  f("Duration", Duration);
  f("JumpHeight", JumpHeight);
  f("Distance", Distance);
}

void AVehicle::Boarding(Vec3 boardingPos, engine::Callback<> completed) {
  Pass(boardingPos, true, std::move(completed));
}

void AVehicle::GetOff(Vec3 getoffPos, engine::Callback<> completed) { Pass(getoffPos, false, std::move(completed)); }

// It fetches from the left and delivers from the right.
void AVehicle::Pass(Vec3 stop, bool boarding, engine::Callback<> completed) {
  const float hop = boarding ? Distance : -Distance;
  onPassed_ = std::move(completed);
  GetNode()->SetActive(true);
  // Starts one hop short of the stop. With Distance 10 and a stop at x = 3, boarding goes from -7
  // to 3 to 13, and getting off from 13 to 3 to -7.
  SetPosition(stop - Vec3(hop, 0, 0));
  boarding ? LookRight() : LookLeft();
  HopBy(hop).OnComplete([this, hop, boarding] {
    if (Player() && Player()->Actor) Player()->Actor->GetNode()->SetActive(!boarding);
    HopBy(hop).OnComplete([this, boarding] {
      if (boarding) GetNode()->SetActive(false);
      onPassed_.CallOnce();
    });
  });
}

engine::Tween AVehicle::HopBy(float x) {
  const engine::Tween hop =
      engine::Sequence(this).Append(engine::tween::Move(GetNode(), GetPosition() + Vec3(x, 0, 0), Duration));
  if (!Model) return hop;
  Model->AnimatorRebind();
  Model->GetNode()->SetLocalPosition(Vec3(0));  // the last ride may have ended in mid-air
  return hop.Join(engine::tween::LocalJump(Model->GetNode(), Vec3(0), JumpHeight, 1, Duration));
}

}  // namespace actor
