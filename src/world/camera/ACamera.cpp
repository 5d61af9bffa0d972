/*
 * Runs the camera's shake, zoom and focus as tweens. Shake and focus only write shake_ and focus_,
 * and Place adds both to the home position, so they can overlap. Zoom changes the camera's size
 * alone. Focus requests queue in sights_, where the front one is shown until EndFocus removes it
 * and starts the next.
 */
#include "world/camera/ACamera.h"

#include "engine/render/Camera.h"
#include "framework/GameRoot.h"

namespace actor {
namespace {

using engine::Vec2;
namespace tween = engine::tween;

const engine::Registered<ACamera> registered{"ACamera"};

constexpr float kShakeSeconds = 0.2f;
constexpr float kZoomSeconds = 0.2f;
constexpr float kCloseSize = 3;
constexpr float kFocusTravelSeconds = 1;

}  // namespace

ACamera* ACamera::Current() { return GameRoot() ? engine::As<ACamera>(GameRoot()->GameCamera) : nullptr; }

void ACamera::OnAwake() {
  BaseCamera::OnAwake();
  // Tr then stays null, and Place does nothing.
  if (!Camera) return;
  Tr = Camera->GetNode();
  InitPos = Tr->LocalPosition();
  InitSize = Camera->Size;
}

// Each write is followed by Place, since changing the member alone wouldn't move the node.
template <auto Part, class T>
engine::Motion ACamera::Shift(T to, float seconds) {
  const auto set = [this](T value) {
    this->*Part = value;
    Place();
  };
  return tween::Value(
      this, [this] { return this->*Part; }, set, to, seconds);
}

void ACamera::Shake(float strength) {
  // A negative strength leaves a running shake alone, while 0 replaces it.
  if (strength < 0) return;
  StopShake();
  const engine::Shaking shaking{
      .Strength = strength, .Vibrato = 16, .Randomness = 90, .FadeOut = false, .Harmonic = true};
  SequenceShake =
      engine::Sequence(this).Unscaled().Append(Shift<&ACamera::shake_>(Vec2(0), kShakeSeconds).AsShake(shaking));
}

void ACamera::StopShake() {
  SequenceShake.Kill();
  shake_ = Vec2(0);
  Place();
}

void ACamera::ZoomIn(engine::Callback<> complated) { Zoom(kCloseSize, std::move(complated)); }

void ACamera::ZoomOut(engine::Callback<> complated) { Zoom(InitSize, std::move(complated)); }

void ACamera::Zoom(float size, engine::Callback<> completed) {
  // The old sequence must go before the callback is swapped, because its completion calls whatever
  // onZoomed_ holds at that time.
  SequenceZoom.Kill();
  onZoomed_ = std::move(completed);
  SequenceZoom = engine::Sequence(this)
                     .Unscaled()
                     .Append(tween::Field(Camera, &engine::Camera::Size, size, kZoomSeconds))
                     .OnComplete([this] { onZoomed_.CallOnce(); });
}

// A focus isn't touched: its pause is released only in EndFocus.
void ACamera::Reset() {
  StopShake();
  SequenceZoom.Kill();
  if (Camera) Camera->Size = InitSize;
}

void ACamera::Focus(engine::Vec3 target, float waitSec, engine::Callback<> arrived, engine::Callback<> completed) {
  if (Framework()) Framework()->Pause(true);
  sights_.push_back({Vec2(target), waitSec, std::move(arrived), std::move(completed)});
  if (sights_.size() == 1) StartFocus();
}

void ACamera::StartFocus() {
  engine::Sequence(this)
      .Unscaled()
      .Append(Shift<&ACamera::focus_>(1.0f, kFocusTravelSeconds))
      .AppendCallback([this] { sights_.front().Arrived(); })
      .AppendInterval(sights_.front().WaitSec)
      .Append(Shift<&ACamera::focus_>(0.0f, kFocusTravelSeconds))
      .OnComplete([this] { EndFocus(); });
}

void ACamera::EndFocus() {
  // The callback is moved out because pop_front destroys its Sight. It runs last, so a Focus asked
  // for from inside it finds the queue up to date and starts if that is empty.
  const engine::Callback<> completed = std::move(sights_.front().Completed);
  sights_.pop_front();
  if (!sights_.empty()) StartFocus();
  if (Framework()) Framework()->Pause(false);
  completed();
}

// Worked out afresh from home each time, so that no overlap of effects can leave the camera astray.
void ACamera::Place() {
  if (!Tr) return;
  // The target is taken into this node's local space, where Tr's position is measured. With home
  // at (0, 0), a sight at (4, 2), focus_ 0.5 and shake_ (0.1, 0), the camera stands at (2.1, 1).
  const Vec2 toSight = sights_.empty() ? Vec2(0) : GetNode()->World().Unapply(sights_.front().Target) - Vec2(InitPos);
  Tr->SetLocalPosition(InitPos + engine::Vec3(toSight * focus_ + shake_, 0));
}

}  // namespace actor
