#pragma once

#include <vector>

#include "ui/popups/UIPopupEx.h"
#include "ui/popups/UISelectReward.h"

namespace ui {

// A choice between rewards. Whoever opens it fills the options, and closes it on the answer.
class UIPopupSelectReward : public UIPopupEx {
 public:
  std::vector<engine::Handle<UISelectReward>> UISelectRewards;

  const std::vector<engine::Handle<UISelectReward>>& GetUISelectRewards() const { return UISelectRewards; }

  bool CanNotUserClose() const override { return true; }
  void OnCreate() override;
};

class UIPopupTreasureChest : public UIPopupSelectReward {};

class UIPopupCoffeeTime : public UIPopupSelectReward {
 public:
  // Shows both options.
  UIPopupCoffeeTime* SetDominateStyle();

  void OnClose() override;
};

}  // namespace ui
