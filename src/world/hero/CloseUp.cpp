#include "world/hero/CloseUp.h"

#include "world/camera/ACamera.h"
#include "world/hero/CPlayer.h"

namespace doing {
namespace {

constexpr float kSlowMotion = 0.333f;

}  // namespace

// It watches the camera instead of waiting for its call. So no zoom that is cut short can leave it waiting, and
// a zoom that arrives under a pause starts the slow motion only once the game goes on.
CloseUp::Cue CloseUp::Step(engine::Object& doing, controller::CPlayer& hero, float deltatime) {
  if (IsInit) {
    Wait -= deltatime;
    return Wait <= 0 ? Cue::Over : Cue::None;
  }
  actor::ACamera* camera = actor::ACamera::Current();
  if (camera && camera->SequenceZoom.IsActive()) return Cue::None;
  if (!underWay_) {
    if (hero.CloseUpBy) return Cue::None;
    hero.CloseUpBy = &doing;
    underWay_ = true;
    if (camera) camera->ZoomIn();
    return Cue::None;
  }
  core::BaseFramework::SetTimeScale(kSlowMotion);
  Wait = kSlowMotion;  // one real second
  IsInit = true;
  return Cue::Slowed;
}

void CloseUp::End(engine::Callback<> zoomedOut) {
  if (!std::exchange(underWay_, false)) return;
  IsInit = false;
  core::BaseFramework::SetTimeScale(1);
  if (actor::ACamera* camera = actor::ACamera::Current())
    camera->ZoomOut(std::move(zoomedOut));
  else
    zoomedOut();
}

}  // namespace doing
