/*
 * Takes a request for a rewarded offer from the player's tap to the requester's answer.
 * ShowRewardAd shuts the gate with TryAd and reports the attempt, then either grants the request
 * at once or hands RewardAd a callback that leads to OnWatched or OnNotWatched. Answers go through
 * Answer, which calls the requester and opens the gate again.
 */
#include "game/services/CAds.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/services/AnalyticsWrapper.h"
#include "game/services/AppEventsWrapper.h"
#include "game/services/CBeginnerQuest.h"
#include "game/services/DCoffeeTime.h"
#include "game/services/RewardAd.h"
#include "tables/RowEx.h"
#include "ui/widgets/UIToastMessage.h"
#include "world/hero/APlayer.h"

namespace controller {
namespace {

constexpr int kThanksLine = 7;

void CountViewedVideo() {
  if (CBeginnerQuest* quests = CBeginnerQuest::Current()) quests->ViewAd();
}

}  // namespace

void CAds::Play() {
  ControllerObject::Play();
  Doing<doing::DCoffeeTime>();
}

bool CAds::CanShowAd() const {
  const GameFramework* root = FrameworkEx::GameFramework();
  return root && root->RewardAd->CanShowAd();
}

void CAds::ShowRewardAd(const std::string& from, engine::Callback<bool> completed, bool skipAd) {
  const GameFramework* root = FrameworkEx::GameFramework();
  // The gate is tested before anything is reported, so a request made during another one leaves no
  // event behind.
  if (TryAd || !root) return;
  TryAd = true;
  root->Analytics->TryPromotion(from);
  root->AppEvents->TryPromotion(from);

  // "coffee" is granted here without a video, while "coffee_donation" goes on to RewardAd.
  if (from.find("donation") == std::string::npos) {
    Answer(completed, true);
    if (!skipAd) CountViewedVideo();
    return;
  }
  // The callback may run after this method has returned, so it holds its own `from` and
  // `completed` instead of references to the arguments.
  root->RewardAd->ShowAd({this, [this, from, completed = std::move(completed)](bool watched) {
                            watched ? OnWatched(from, completed) : OnNotWatched(completed);
                          }});
}

void CAds::OnWatched(const std::string& from, const engine::Callback<bool>& completed) {
  const GameFramework* root = FrameworkEx::GameFramework();
  if (!root) return;
  engine::Preferences::AddInt("AD", 1);
  FrameworkEx::PlayAFX("ThankU");
  if (actor::APlayer* hero = actor::APlayer::Current()) {
    hero->Speech(table::RowEx::GetRowSpeechBubble(Rows(), table::SpeechType::Notify, kThanksLine));
  }
  engine::Preferences::AddInt("Donation", 1);
  // A watched video of any source starts the wait for the next coffee offer over.
  root->CoffeeTime->Reset();

  Answer(completed, true);
  root->Analytics->ViewPromotion(from);
  root->AppEvents->ViewPromotion(from);
  CountViewedVideo();
}

void CAds::OnNotWatched(const engine::Callback<bool>& completed) {
  // The toast is optional: with no UI root or no such HUD, the requester still gets its refusal.
  if (auto* toast = UIRoot() ? UIRoot()->GetHUD<ui::UIToastMessage>() : nullptr) toast->SetMessage("AdNotReady");
  Answer(completed, false);
}

// A requester that fails must not leave the gate shut for the rest of the stage.
void CAds::Answer(const engine::Callback<bool>& completed, bool succeed) {
  // TryAd is still set while the requester runs, so a new request made from inside its callback is
  // dropped.
  engine::Log::Guard([&] { completed(succeed); });
  TryAd = false;
}

}  // namespace controller
