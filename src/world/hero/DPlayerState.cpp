#include "world/hero/DPlayerState.h"

#include "engine/platform/Haptics.h"
#include "game/FrameworkEx.h"
#include "game/services/Sound.h"

namespace doing {
namespace {

using actor::APlayer;
using controller::PlayerState;

constexpr int kDrainPerSecond = 10;

Sound* Music() { return FrameworkEx::GameFramework() ? FrameworkEx::GameFramework()->Sound.Get() : nullptr; }

}  // namespace

DPlayerState* DPlayerState::SetUp(int progress) {
  Progress = progress;
  return this;
}

void DPlayerState::ShowOnly(engine::Handle<engine::Node> APlayer::*look) const {
  if (APlayer* actor = HeroActor()) actor->ShowFeverNode(actor->*look);
}

void DPlayerState::ShowNothing() const {
  if (APlayer* actor = HeroActor()) actor->ShowFeverNode(nullptr);
}

void DNormalState::AddProgress(int add) {
  Progress = core::Math::Clamp(core::Math::Add(Progress, add), 0, MaxProgress);
  if (Controller) Hero().SetFeverMode(PlayerState::Normal, Progress, MaxProgress);
}

void DNormalState::OnInit() {
  DPlayerState::OnInit();
  Progress = 0;
  Tick = 0;
  Hero().SetFeverMode(PlayerState::Normal, 0, MaxProgress);
}

// The gauge is read before it is drained: one that was filled just as the second ran out still counts.
void DNormalState::OnDoing(float deltatime) {
  if (Progress >= MaxProgress) {
    FinishAndDoing<DFeverReadyState>()->SetUp(Progress);
    return;
  }
  Tick += deltatime;
  if (Tick < 1) return;
  Tick = 0;
  AddProgress(-kDrainPerSecond);
}

void DFeverReadyState::OnInit() {
  DPlayerState::OnInit();
  Hero().SetFeverMode(PlayerState::FeverReady, MaxProgress, MaxProgress);
  FrameworkEx::PlayAFX("FeverReady");
}

void DFeverReadyState::OnDoing(float deltatime) {
  const CloseUp::Cue cue = closeUp_.Step(*this, Hero(), deltatime);
  if (cue == CloseUp::Cue::Over) StartFever();
  if (cue != CloseUp::Cue::Slowed) return;
  ShowOnly(&APlayer::FeverReady);
  engine::Haptics::Vibrate();
}

void DFeverReadyState::StartFever() {
  ShowNothing();
  closeUp_.End();
  if (DFeverState* fever = FinishAndDoing<DFeverState>()) fever->SetUp(Progress);
}

void DFeverReadyState::Restore() {
  if (!IsFinished) ShowNothing();
  closeUp_.End();
  DPlayerState::Restore();
}

void DFeverState::OnInit() {
  DPlayerState::OnInit();
  Duration = Hero().GetFeverDurationSec();
  Hero().SetFeverMode(PlayerState::Fever, MaxProgress, MaxProgress);
  ShowOnly(&APlayer::Fever);
  if (Music()) Music()->PlayEventBGM("Fever");
}

void DFeverState::OnDoing(float deltatime) {
  Duration -= deltatime;
  if (Duration > 0) return;
  ShowOnly(&APlayer::FeverEnd);
  if (Music()) Music()->StopEventBGM();
  FinishAndDoing<DNormalState>()->SetUp(0);
}

void DFeverState::Restore() {
  if (!IsFinished) ShowNothing();
  DPlayerState::Restore();
}

}  // namespace doing
