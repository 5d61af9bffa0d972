/*
 * Drives the rewarded video as a small state machine: OnFrame starts the initialisation, then a
 * load, and idles until TryLoad asks for another video. The callbacks of the ads service write
 * State, and the next frame acts on it. ShowAd keeps the caller's callback in answer_; the earned
 * reward and EndShow both go through CallOnce, so whichever comes first decides the answer.
 */
#include "game/services/RewardAd.h"

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "engine/services/Services.h"
#include "framework/BaseFramework.h"
#include "framework/Logger.h"

using core::Logger;

void RewardAd::OnCreate() { _adUnitId = engine::Settings::Get("rewardedAdUnit"); }

void RewardAd::OnFrame() {
  // State becomes Wait before the step starts. Frames that pass during a request therefore do not
  // start it again, and a callback that answers at once can still set the next state.
  switch (std::exchange(State, AdState::Wait)) {
    case AdState::Init:
      return Init({this, [this](bool succeed) { State = succeed ? AdState::Load : AdState::Init; }});
    case AdState::Load:
      return LoadAd({this, [this](bool succeed) { State = succeed ? AdState::Wait : AdState::Load; }});
    case AdState::Wait:
      return;
  }
}

void RewardAd::Init(engine::Callback<bool> completed) {
  const auto report = [completed = std::move(completed)](bool succeed) {
    if (!succeed) Logger::Error("The ads service failed to initialise.");
    completed(succeed);
  };
  engine::Services::Get().Ads->Initialize({this, report});
}

void RewardAd::LoadAd(engine::Callback<bool> completed) {
  // The old video goes first, so CanShowAd is false until Keep has stored the new one.
  DestroyAd();
  const auto keep = [this, completed = std::move(completed)](const engine::AdsService::Loaded& loaded) {
    completed(Keep(loaded));
  };
  engine::Services::Get().Ads->LoadRewarded(_adUnitId, {this, keep});
}

bool RewardAd::Keep(const engine::AdsService::Loaded& loaded) {
  if (!loaded.Error.empty()) {
    Logger::Error("Rewarded ad failed to load an ad with error : " + loaded.Error);
    return false;
  }
  if (!loaded.Video) {
    Logger::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
    return false;
  }
  _rewardedAd = loaded.Video;
  _rewardedAd->OnOpened = {this, [this] {
                             Logger::Log("Rewarded ad full screen content opened.");
                             SetShowing(true);
                           }};
  _rewardedAd->OnClosed = {this, [this] { EndShow(); }};
  _rewardedAd->OnFailedToOpen = {
      this, [this](const std::string& error) {
        Logger::Error("Rewarded ad failed to open full screen content with error : " + error);
        EndShow();
      }};
  return true;
}

void RewardAd::TryLoad() {
  // Only Wait is turned into Load; a pending Init must not be skipped.
  if (State == AdState::Wait) State = AdState::Load;
}

bool RewardAd::CanShowAd() const { return _rewardedAd && _rewardedAd->CanShow(); }

void RewardAd::ShowAd(engine::Callback<bool> completed) {
  if (!CanShowAd()) {
    completed(false);
    return TryLoad();
  }
  answer_ = std::move(completed);
  _rewardedAd->Show({this, [this] { engine::Log::Guard([this] { answer_.CallOnce(true); }); }});
}

void RewardAd::EndShow() {
  SetShowing(false);
  TryLoad();
  answer_.CallOnce(false);
}

void RewardAd::SetShowing(bool showing) {
  // EndShow also runs when the video never opened. showing_ is false already then, and the
  // framework gets no Pause(false) without a Pause(true) before it.
  if (std::exchange(showing_, showing) == showing) return;
  if (core::BaseFramework* framework = core::BaseFramework::Instance) framework->Pause(showing);
}

void RewardAd::DestroyAd() { _rewardedAd.reset(); }
