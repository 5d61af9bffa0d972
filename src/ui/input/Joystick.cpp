/*
 * Turns touches, keys and pad input into one vector, which LeverPosition hands out for steering.
 * Touches go through StartControl and ControlLever, which measure the finger against
 * startPosition, while Move gives the vector directly. Both ways end in SetLever, so the knob and
 * the vector stay in step. A press also moves the guides on, and may go to the hero instead of the
 * stick.
 */
#include "ui/input/Joystick.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/EX.h"
#include "framework/GameRoot.h"
#include "ui/widgets/UIGuide.h"
#include "world/hero/CPlayer.h"
#include "world/hero/DPlayerSpeechBubble.h"

namespace ui {
namespace {

const engine::Registered<Joystick> registered{"Joystick"};

constexpr const char* kShowKey = "ShowJoystick";

}  // namespace

void Joystick::Describe(engine::Fields& f) {
  f("frame", frame);
  f("lever", lever);
  f("leverRange", leverRange);
}

void Joystick::OnCreate() {
  engine::Preferences::SetDefaultInt(kShowKey, 1);
  // Writing the setting back applies the saved choice to the canvas group.
  SetIsShow(IsShow());
}

void Joystick::OnEnable() {
  UIGuide::StartGuide(Guide::Joystic, false);
  // Centring comes before the handover, or it would wipe out the steering of a thumb that is
  // handed over.
  EndControl();
  // A thumb that went down while the stick was shut, as during the opening tour, steers without being lifted first.
  engine::Pointers::HandOver(*GetNode());
}

bool Joystick::IsShow() const { return engine::Preferences::GetInt(kShowKey, 1) == 1; }

void Joystick::SetIsShow(bool show) {
  engine::Preferences::SetInt(kShowKey, show ? 1 : 0);
  if (auto* canvasGroup = GetNode()->Get<engine::CanvasGroup>()) canvasGroup->Alpha = show ? 1 : 0;
}

void Joystick::OnPointerDown(const engine::Pointer& event) {
  finger_ = event.Id;
  StartControl(event);
}

void Joystick::OnDrag(const engine::Pointer& event) {
  // After a lift no finger is recorded, so the next one to drag takes over.
  if (finger_ < 0) finger_ = event.Id;
  if (event.Id == finger_) ControlLever(event);
}

void Joystick::OnPointerUp(const engine::Pointer& event) {
  // Another finger's lift must not centre the lever under the one that steers.
  if (finger_ >= 0 && event.Id != finger_) return;
  finger_ = -1;
  EndControl();
}

void Joystick::StartControl(const engine::Pointer& event) {
  AdvanceGuides();
  if (TalkToHeroAt(event.Position)) return;
  // A press out of range brings the origin along behind the finger. With a range of 100, the base
  // at 0 and a press at x = 300, the origin becomes 200: the lever is at full deflection, and
  // pulling back by 100 centres it.
  startPosition = event.Position - WithinRange(event.Position - engine::Vec2(frame->Position()));
  ControlLever(event);
}

void Joystick::ControlLever(const engine::Pointer& event) {
  if (leverRange > 0) SetLever(WithinRange(event.Position - startPosition) / leverRange);
}

// Steering by key or pad counts as a touch for the guides, or the first one would stay up and hold back the rest.
void Joystick::Move(engine::Vec2 move) {
  // A held direction comes in every frame, so only the change from rest may advance the guides.
  if (inputVector == engine::Vec2() && move != engine::Vec2()) AdvanceGuides();
  SetLever(move);
}

void Joystick::SetLever(engine::Vec2 vector) {
  inputVector = vector;
  if (lever) lever->SetLocalPosition({vector * leverRange, 0});
}

engine::Vec2 Joystick::WithinRange(engine::Vec2 offset) const {
  // Shortens a long offset but keeps its direction: with a range of 100, (300, 400) becomes (60,
  // 80).
  return engine::Length(offset) < leverRange ? offset : engine::Normalized(offset) * leverRange;
}

void Joystick::AdvanceGuides() {
  UIGuide::EndGuide(Guide::Joystic);
  if (!UIGuide::HasGuide(Guide::Telescope))
    engine::Sequence(this).AppendInterval(2).OnComplete([this] { TelecopeGuide(); });
}

void Joystick::TelecopeGuide() { UIGuide::StartGuide(Guide::Telescope, false); }

void Joystick::OnFire() { engine::Log::Info("OnFire"); }

bool Joystick::TalkToHeroAt(engine::Vec2 point) {
  if (ClickSec > engine::Time::Real()) return false;
  // Set before the hit test, so a miss uses up the second too. Until it is over, a press on the
  // hero steers like any other.
  ClickSec = engine::Time::Real() + 1;

  const core::GameRoot* world = core::Shortcuts::GameRoot();
  const auto layer = engine::Layers::Find("Character");
  if (!world || !world->GameCamera || !layer) return false;
  const engine::Vec3 at = world->GameCamera->Camera->ScreenToWorld(point);
  const engine::Collider* touched = engine::Physics::RayCast(at, engine::Vec3(0), 100, *layer);
  auto* hero = touched ? core::EX::GetController<controller::CPlayer>(*touched) : nullptr;
  if (!hero) return false;

  if (auto* chatter = hero->GetDoing<doing::DPlayerSpeechBubble>()) chatter->Speech();
  engine::Log::Info("Speech " + touched->GetNode()->Name);
  // With no earlier press to measure from, a drag off the hero starts here and not in the screen's corner.
  if (startPosition == engine::Vec2()) startPosition = point;
  // The press counts as taken even when the hero has no speech bubble to play.
  return true;
}

}  // namespace ui
