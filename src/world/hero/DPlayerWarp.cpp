#include "world/hero/DPlayerWarp.h"

#include "framework/pools/AssetFactory.h"
#include "game/flow/SceneDungeon.h"
#include "world/camera/CCamera.h"
#include "world/hero/AVehicle.h"

namespace doing {

DPlayerWarp* DPlayerWarp::SetUp(engine::Vec3 pos) {
  WarpPoint = pos;
  return this;
}

void DPlayerWarp::OnInit() {
  // The pad can fill again while the hero waits on it for the frog.
  if (Hero().GetRunning<DPlayerWarp>() != this) return Finish();
  vehicle_ = AssetFactory()->Alloc<actor::AVehicle>("Actors/Vehicle/Frog");
  if (!vehicle_) {
    // The pool has reported that. The way on may depend on this warp, so it goes ahead without the ride.
    Hero().SetPosition(WarpPoint);
    return Finish();
  }
  PauseWalking(true);
  Hero().Halt();  // with the walk paused, nothing else would stop the hero before the frog gets there
  vehicle_->Boarding(Hero().Position(), {this, [this] { Travel(); }});
}

void DPlayerWarp::Travel() {
  Hero().SetPosition(WarpPoint);
  const auto* dungeon = NowScene<scene::SceneDungeon>();
  if (dungeon && dungeon->CCamera)
    dungeon->CCamera->SearchPlayer({this, [this] { Arrive(); }});
  else
    Arrive();
}

void DPlayerWarp::Arrive() {
  vehicle_->GetOff(WarpPoint, {this, [this] {
                                 EndRide();
                                 Finish();
                               }});
}

// Cut short, by a death, a clear or a change of costume.
void DPlayerWarp::Restore() {
  if (vehicle_) EndRide();
  DPlayer::Restore();
}

void DPlayerWarp::EndRide() {
  PauseWalking(false);
  if (HeroActor() && HeroActor()->IsAlloc) HeroActor()->GetNode()->SetActive(true);
  std::exchange(vehicle_, nullptr)->RestoreSelf();
}

void DPlayerWarp::PauseWalking(bool pause) const {
  if (auto* walk = Controller ? Hero().GetRunning<DPlayerMove>() : nullptr) walk->Pause(pause);
}

}  // namespace doing
