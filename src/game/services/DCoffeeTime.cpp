/*
 * Counts down the play time to a coffee offer, opens the popup when one is worthwhile, and drops
 * learning time for the option chosen. Both options ask CAds under their own source and come back
 * through Pay. Pay restarts the shared wait and replaces this doing with a fresh one, which begins
 * the next round.
 */
#include "game/services/DCoffeeTime.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/flow/SceneDungeon.h"
#include "game/services/CAds.h"
#include "game/services/CBeginnerQuest.h"
#include "tables/RowEx.h"
#include "ui/popups/UIPopupSelectReward.h"
#include "ui/transitions/UILoading.h"
#include "world/hero/APlayer.h"
#include "world/items/ItemDrops.h"

namespace doing {
namespace {

constexpr int kPickups = 32;

// One unit of it is one second.
table::RowItem LearningTimeItem() {
  return table::RowEx::GetRowItem(FrameworkEx::Rows(), ItemCatetory::Currency, Inventory::kLearningTime, 1);
}

bool IsPlayRunning() {
  // Paused or slowed play and an active loading screen do not count toward the wait.
  return engine::Time::Scale() >= 1 && !(ui::UILoading::Current && ui::UILoading::Current->GetNode()->IsActive());
}

}  // namespace

// The row is taken once and supplies the length of both rewards. A dungeon scene has to be current
// at this point.
void DCoffeeTime::OnInit() { RowStage = NowScene<scene::SceneDungeon>()->RowStage; }

void DCoffeeTime::OnDoing(float deltatime) {
  // The order matters: the wait shrinks only while play runs. Once it is used up, the worth of an
  // offer is asked again on each call until there is one.
  if (IsPlayRunning() && FrameworkEx::GameFramework()->CoffeeTime->Update(deltatime) && IsWorthOffering()) Offer();
}

bool DCoffeeTime::IsWorthOffering() const {
  const ContentWarapper learning = FrameworkEx::Contents()->GetLearningSkill();
  // The learning must have at least the plain reward left to run. With a reward of 600 seconds,
  // one that ends in 599 is passed over and one that ends in 600 qualifies.
  return learning.IsValid() && learning.End() >= FrameworkEx::SyncTime().AddSeconds(RowStage.CoffeeTimeReward) &&
         GetController<controller::CAds>()->CanShowAd();
}

void DCoffeeTime::Offer() {
  auto* popup = UIRoot()->OpenPopup<ui::UIPopupCoffeeTime>();
  if (!popup) return;
  // The quest counts the offer being opened, whichever option is taken afterwards.
  controller::CBeginnerQuest::Current()->CoffeeTime();

  FillOption(*popup->UISelectRewards.at(0)->SetAdStyle(), "coffee", RowStage.CoffeeTimeReward);
  popup->SetDominateStyle();
  FillOption(*popup->UISelectRewards.at(1)->SetDonationtyle()->ClickMeAnimation(), "coffee_donation",
             RowStage.CoffeeTimeRewardDonation());
}

// `from` is kept as a bare pointer by the tap handler, so it has to outlive the popup; the string
// literals passed above do.
void DCoffeeTime::FillOption(ui::UISelectReward& option, const char* from, int seconds) {
  const table::RowItem item = LearningTimeItem();
  option.GetItem()->SetIcon(item.Icon)->SetLevel(item.Level)->SetGrade(item.Grade)->SetSec(seconds);
  // The coffee is served even when the video was not watched.
  const engine::Callback<bool> answer{this, [this, seconds](bool) { Pay(seconds); }};
  option.OnSelect = {this, [this, from, answer] {
                       if (!IsFinished) GetController<controller::CAds>()->ShowRewardAd(from, answer);
                     }};
}

void DCoffeeTime::Pay(int seconds) {
  // Without a hero there is nowhere to drop the pickups, but the wait still restarts and the popup
  // closes.
  if (const actor::APlayer* hero = actor::APlayer::Current()) {
    table::RowEx::SpiltDropItem(LearningTimeItem(), seconds, kPickups, hero->GetPosition(), true);
  }
  FrameworkEx::GameFramework()->CoffeeTime->Reset();
  FinishAndDoing<DCoffeeTime>();
  UIRoot()->GetPopup<ui::UIPopupCoffeeTime>()->Close();
}

}  // namespace doing
