/*
 * Runs a chest through closed, soon, can open and open, then back to closed. The first two states
 * watch the saved opening time, the third waits for the hero to complete the gauge, and the last
 * offers two rewards in a popup. Granting either one saves a new opening time, drops the items and
 * restarts the cycle.
 */
#include "world/stage/chests/DTreasureChest.h"

#include "framework/Math.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/flow/SceneDungeon.h"
#include "game/services/CAds.h"
#include "game/services/CBeginnerQuest.h"
#include "tables/RowEx.h"
#include "ui/popups/UIPopupSelectReward.h"
#include "ui/popups/UISelectReward.h"
#include "ui/widgets/UIItem.h"
#include "world/items/ItemDrops.h"
#include "world/stage/StageAccess.h"

namespace doing {
namespace {

constexpr int kRewardSplit = 10;
constexpr int kDonationSplit = 3;
// Of the plain reward: an amount of 100 becomes 110.
constexpr int kDonationPercent = 110;
constexpr engine::Vec3 kTowardTheHero{0, -1, 0};

table::RowItem RowOf(const actor::RewardData& reward) {
  return table::RowEx::GetRowItem(core::Shortcuts::Rows(), reward.ItemCategory, reward.ItemId, reward.ItemLevel);
}

void Show(ui::UISelectReward& entry, const table::RowItem& row, int amount) {
  entry.UIItem->SetIcon(row.Icon)->SetLevel(row.Level)->SetGrade(row.Grade)->SetAmount(amount);
}

}  // namespace

bool DTreasureChest::OpensWithin(int seconds) const {
  StageData* record = stage::Record();
  // With the opening 10 seconds away, OpensWithin(3) turns true after 7 seconds and OpensWithin(0)
  // after 10, the exact moment included. Without a record it is false, so the chest keeps its
  // state.
  return record && record->GetTreasureChest(Chest().Id).Open() <= FrameworkEx::SyncTime().AddSeconds(seconds);
}

void DTreasureChestClose::OnDoing(float) {
  // A chest whose time passed while the player was away still goes through the soon state, but
  // doesn't wait there.
  if (OpensWithin(Chest().SoonSec)) FinishAndDoing<DTreasureChestSoon>();
}

void DTreasureChestSoon::OnDoing(float) {
  if (OpensWithin(0)) FinishAndDoing<DTreasureChestCanOpen>();
}

void DTreasureChestCanOpen::OnDoing(float) {
  // OpenChest clears this completion again, so each round needs a new one.
  if (Chest().IsCompleted) FinishAndDoing<DTreasureChestOpen>();
}

void DTreasureChestOpen::OnInit() {
  // The popup comes only after the opening animation's wait, through a callback bound to this
  // state.
  Chest().OpenChest({this, [this] { OfferRewards(); }});
}

void DTreasureChestOpen::OfferRewards() {
  popup_ = UIRoot()->OpenPopup<ui::UIPopupTreasureChest>();
  // Reported when the choice is offered, so it doesn't depend on which reward is taken or whether
  // a video succeeds.
  NowScene<scene::SceneDungeon>()->CBeginnerQuest->OpenChest();
  const table::RowItem row = RowOf(Chest().AdRewardData);

  // The popup must have at least two entries: the first is the plain reward, the second the
  // donation.
  ui::UISelectReward& reward = *popup_->UISelectRewards.at(0);
  reward.SetAdStyle();
  Show(reward, row, Chest().AdRewardData.ItemAmount);
  reward.OnSelect = {this, [this] { ChooseReward(); }};

  ui::UISelectReward& donation = *popup_->UISelectRewards.at(1);
  donation.ClickMeAnimation();
  donation.SetDonationtyle();
  Show(donation, row, DonationAmount());
  donation.OnSelect = {this, [this] { ChooseDonation(); }};
}

void DTreasureChestOpen::ChooseReward() {
  const auto answer = [this](bool success) {
    // A failed video grants nothing and leaves the popup open, so the player can choose again.
    if (success) Grant(Chest().AdRewardData.ItemAmount, kRewardSplit);
  };
  NowScene<scene::SceneDungeon>()->CAds->ShowRewardAd("chest", {this, answer}, false);
}

// The player meant to watch, so a video that fails costs nothing.
void DTreasureChestOpen::ChooseDonation() {
  const auto answer = [this](bool) { Grant(DonationAmount(), kDonationSplit); };
  NowScene<scene::SceneDungeon>()->CAds->ShowRewardAd("chest_donation", {this, answer}, false);
}

// Ends the state for both choices. The amount differs between them, but the item comes from the
// same reward data.
void DTreasureChestOpen::Grant(int amount, int split) {
  if (IsFinished) return;  // both were tapped in one frame
  if (popup_) popup_->Close();
  // Must be saved before the closed state starts, or that state would still see the old, elapsed
  // time and open the chest again. With no record to write to, the items still drop.
  if (StageData* record = stage::Record()) record->GetTreasureChest(Chest().Id).Close(Chest().WaitSec);
  table::RowEx::SpiltDropItem(RowOf(Chest().AdRewardData), amount, split, Chest().GetItemDropPosition(), kTowardTheHero,
                              true);
  FinishAndDoing<DTreasureChestClose>();
}

int DTreasureChestOpen::DonationAmount() const {
  return core::Math::MulDiv(Chest().AdRewardData.ItemAmount, kDonationPercent, 100);
}

}  // namespace doing
