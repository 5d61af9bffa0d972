/*
 * Hides the menu's buttons at creation, then opens the donation whenever the reward is taken, the
 * donation is closed and the wait is over.
 */
#include "ui/menus/UIMenuGrid.h"

#include "engine/base/Time.h"
#include "ui/menus/UIDonation.h"
#include "ui/menus/UIFreeReward.h"

namespace ui {

const engine::Registered<UIMenuGrid> registeredMenuGrid{"UIMenuGrid"};

constexpr float kDonationEverySeconds = 60;

void UIMenuGrid::OnCreate() {
  Buttons = GetNode()->GetAllInChildren<UIMenuButton>(engine::Inactive::Include);
  for (const auto& button : Buttons) button->GetNode()->SetActive(false);
}

void UIMenuGrid::OnFrame() {
  const auto* reward = GetMenuButton<UIFreeReward>();
  auto* donation = GetMenuButton<UIDonation>();
  if (!reward || !reward->IsRewarded() || !donation || donation->IsOpened() || WaitDonation >= engine::Time::Real())
    return;
  // The minute runs from the opening, so a donation left open for longer can return as soon as it
  // closes.
  WaitDonation = engine::Time::Real() + kDonationEverySeconds;
  donation->Open();
}

}  // namespace ui
