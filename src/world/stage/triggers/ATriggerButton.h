#pragma once

#include "engine/tasks/Tween.h"
#include "framework/ActorObject.h"

namespace actor {

// The area of a trigger that the hero stands on. It swells while pressed.
class ATriggerButton final : public core::ActorObject {
 public:
  engine::Callback<bool> OnPush;

  // A short throb, with a haptic tick at its end.
  void FeedbackAnimation();

  void Restore() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void OnAwake() override;
  void StopTweens();

  engine::Tween PushSequence, ReleaseSequence, Sequence;
  engine::Vec3 RestoreScale{1};
  engine::Vec3 scaleBeforeFeedback_{1};
};

}  // namespace actor
