/*
 * Drives the fever cycle as a chain of doings, in which each state starts the next as it finishes.
 * A full gauge leads to the close-up, its end to the fever, and the fever's end to an empty gauge.
 * On entry each state reports itself through SetFeverMode, which also swaps the hero's stat row,
 * while the actor's fever nodes are switched from here.
 */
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

void DPlayerState::Show(engine::Handle<engine::Node> APlayer::*look, bool shown) const {
  if (APlayer* actor = HeroActor()) actor->ShowFeverNode(look, shown);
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
  // The clamp in AddProgress stops the drain at zero: a gauge of 25 goes to 15, 5 and 0.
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
  Show(&APlayer::FeverReady, true);
  engine::Haptics::Vibrate();
}

void DFeverReadyState::StartFever() {
  Show(&APlayer::FeverReady, false);
  // Brings time back to normal before the fever starts. The End in Restore then does nothing, as
  // the close-up is no longer under way.
  closeUp_.End();
  if (DFeverState* fever = FinishAndDoing<DFeverState>()) fever->SetUp(Progress);
}

void DFeverReadyState::Restore() {
  // A finished doing has switched its node off in StartFever, so this is for one cut short.
  if (!IsFinished) Show(&APlayer::FeverReady, false);
  closeUp_.End();
  DPlayerState::Restore();
}

void DFeverState::OnInit() {
  DPlayerState::OnInit();
  // Read before SetFeverMode puts the fever row in force, so the duration comes from the row that
  // held until now. Swapping these lines would take it from the fever row.
  Duration = Hero().GetFeverDurationSec();
  Hero().SetFeverMode(PlayerState::Fever, MaxProgress, MaxProgress);
  Show(&APlayer::Fever, true);
  Show(&APlayer::FeverEnd, false);
  if (Music()) Music()->PlayEventBGM("Fever");
}

void DFeverState::OnDoing(float deltatime) {
  Duration -= deltatime;
  if (Duration > 0) return;
  Show(&APlayer::Fever, false);
  Show(&APlayer::FeverEnd, true);
  if (Music()) Music()->StopEventBGM();
  FinishAndDoing<DNormalState>()->SetUp(0);
}

void DFeverState::Restore() {
  if (!IsFinished) Show(&APlayer::Fever, false);
  DPlayerState::Restore();
}

}  // namespace doing
