/*
 * Reports the hero's arrival and departure through OnPush and scales the node to match, ignoring
 * other colliders. The scale read on awake is the base for both directions, and the throb has a
 * tween of its own.
 */
#include "world/stage/triggers/ATriggerButton.h"

#include "engine/platform/Haptics.h"
#include "world/stage/StageAccess.h"

namespace actor {
namespace {

const engine::Registered<ATriggerButton> registered{"ATriggerButton"};

constexpr float kPressedScale = 1.2f;
constexpr float kSwellSeconds = 0.2f;

}  // namespace

void ATriggerButton::OnAwake() { RestoreScale = GetNode()->LocalScale(); }

void ATriggerButton::OnTriggerEnter(engine::Collider& other) {
  if (!stage::HeroOf(other)) return;
  OnPush(true);
  StopTweens();
  // Coming back during a shrink starts the swell from rest again: a node at 1.5 jumps to 1.5 and
  // grows to 1.8.
  GetNode()->SetLocalScale(RestoreScale);
  PushSequence =
      engine::Sequence(this).Append(engine::tween::Scale(GetNode(), RestoreScale * kPressedScale, kSwellSeconds));
}

void ATriggerButton::OnTriggerExit(engine::Collider& other) {
  if (!stage::HeroOf(other)) return;
  OnPush(false);
  StopTweens();
  ReleaseSequence = engine::Sequence(this).Append(engine::tween::Scale(GetNode(), RestoreScale, kSwellSeconds));
}

void ATriggerButton::FeedbackAnimation() {
  // The last throb ends before the scale is read, or a half-punched size would become the one to
  // return to.
  Sequence.Complete();
  scaleBeforeFeedback_ = GetNode()->LocalScale();
  Sequence = engine::Sequence(this)
                 .Append(engine::tween::PunchScale(GetNode(), engine::Vec3(0.2f), 0.1f, 1, 1))
                 .OnComplete([this] {
                   engine::Haptics::Play(engine::Haptic::Medium);
                   GetNode()->SetLocalScale(scaleBeforeFeedback_);
                 });
}

void ATriggerButton::Restore() {
  ActorObject::Restore();
  StopTweens();
}

void ATriggerButton::StopTweens() {
  Sequence.Complete();
  // These two stop where they are, so a release shrinks from the size reached so far.
  PushSequence.Kill();
  ReleaseSequence.Kill();
}

}  // namespace actor
