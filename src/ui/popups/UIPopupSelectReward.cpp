/*
 * Gathers the reward options under the popup's node, inactive ones included, and gives the current
 * hero, if there is one, a moment without damage when the coffee popup closes.
 */
#include "ui/popups/UIPopupSelectReward.h"

#include "world/hero/CPlayer.h"

namespace ui {

const engine::Registered<UIPopupTreasureChest> registeredChest{"UIPopupTreasureChest"};
const engine::Registered<UIPopupCoffeeTime> registeredCoffeeTime{"UIPopupCoffeeTime"};

void UIPopupSelectReward::OnCreate() {
  UISelectRewards = GetNode()->GetAllInChildren<UISelectReward>(engine::Inactive::Include);
}

UIPopupCoffeeTime* UIPopupCoffeeTime::SetDominateStyle() {
  // The option's parent is switched, not the option, so whatever else sits under that parent
  // appears too.
  for (const UISelectReward* option : UISelectRewards) option->GetNode()->Parent()->SetActive(true);
  return this;
}

void UIPopupCoffeeTime::OnClose() {
  UIPopupSelectReward::OnClose();
  if (controller::CPlayer::Current) controller::CPlayer::Current->MomentNoDamage();
}

}  // namespace ui
