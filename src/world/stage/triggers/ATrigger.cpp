/*
 * Turns standing on a button into a completion. A push sets IsPress, the default update moves the
 * gauge by it, and a full gauge calls SetComplete, which runs the events at once or after a camera
 * focus. A looping trigger then empties its gauge, resets its saved progress and opens again.
 */
#include "world/stage/triggers/ATrigger.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "framework/Math.h"
#include "game/FrameworkEx.h"
#include "world/camera/ACamera.h"
#include "world/characters/APoint.h"
#include "world/stage/StageAccess.h"
#include "world/stage/triggers/ATriggerButton.h"
#include "world/stage/triggers/TriggerEvent.h"
#include "world/stage/triggers/UIPin.h"

namespace actor {

void ATrigger::Describe(engine::Fields& f) {
  ActorObject::Describe(f);
  f("Id", Id);
  f("Loop", Loop);
  f("TriggerEvents", TriggerEvents);
  f("GaugeSpeed", GaugeSpeed);
  f("Focus", Focus);
  f("FocusSec", FocusSec);
}

void ATrigger::OnAwake() {
  UINode = GetNode()->GetInChildren<AUINode>(engine::Inactive::Include);
  TriggerButton = GetNode()->GetInChildren<ATriggerButton>();
  if (TriggerButton) TriggerButton->OnPush = {engine::Owner::Lasting(this), [this](bool push) { OnPush(push); }};
  FindRecord();
}

void ATrigger::FindRecord() {
  if (StageData* record = FrameworkEx::StageData()) Data = record->GetTrigger(Id);
}

int ATrigger::SavedProgress() const { return Data.Progress(); }

void ATrigger::OnFrame() {
  OnUpdate(engine::Time::Delta());
  if (!IsCompleted && Gauage >= 1) SetComplete(true);
}

// Press and release both allow the focus, so a completion restored before the first push runs its
// events with no camera tour.
void ATrigger::OnPush(bool push) {
  IsPress = push;
  CanFocus = true;
}

void ATrigger::OnSetGauage(float gauage) { Gauage = core::Math::Clamp(gauage, 0.0f, 1.0f); }

void ATrigger::OnUpdate(float deltaTime) {
  // With GaugeSpeed 0.5 an empty gauge fills in two seconds, and one left at 0.6 drains in 1.2.
  if (!IsCompleted) OnSetGauage(Gauage + (IsPress ? GaugeSpeed : -GaugeSpeed) * deltaTime);
}

void ATrigger::SetComplete(bool completed) {
  if (completed == IsCompleted) return;
  IsCompleted = completed;
  if (!completed) {
    // It re-arms from empty, or a hero still standing on it would complete it every frame.
    OnSetGauage(0);
    if (StageData* record = FrameworkEx::StageData()) Data = record->ResetTriggerProgress(Id);
  } else if (ACamera* camera = ACamera::Current(); camera && CanFocus && Focus) {
    camera->Focus(Focus->Position(), FocusSec, {this, [this] { RunEvents(); }}, {});
  } else {
    RunEvents();
  }
  // When a looping trigger has run its events by now, the nested SetComplete(false) has already
  // re-armed it. IsCompleted is read here, not the argument, or the button would be hidden again.
  SetActiveButton(!IsCompleted);
}

void ATrigger::RunEvents() {
  // The tasks are not awaited, so an event with a WaitSec delays neither the next event nor the
  // re-arming.
  for (TriggerEvent* event : TriggerEvents)
    if (event) event->Pressed();
  if (Loop) SetComplete(false);
}

void ATrigger::SaveCompletion() {
  if (StageData* record = stage::Record()) record->AddTriggerProgress(Id, 1);
}

void ATrigger::RestoreCompletion() {
  if (SavedProgress() > 0) SetComplete(true);
}

void ATrigger::SetActiveButton(bool active) {
  if (TriggerButton) TriggerButton->GetNode()->SetActive(active);
}

engine::Vec3 ATrigger::GetUIScreenPosition() const {
  return {UINode ? UINode->GetScreenPosition() : engine::Vec2(0), 0};
}

void ATrigger::Pin(const engine::Component& widget) const { UIPin::Pin(widget, UINode); }

void ATrigger::FeedbackAnimation() {
  if (TriggerButton) TriggerButton->FeedbackAnimation();
}

}  // namespace actor
