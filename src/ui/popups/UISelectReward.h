#pragma once

#include "engine/tasks/Tween.h"
#include "framework/ui/UIObject.h"
#include "ui/widgets/UIItem.h"

namespace ui {

// One option of a reward popup. Its node's button chooses it.
class UISelectReward : public core::UIObject {
 public:
  engine::Handle<ui::UIItem> UIItem;
  engine::Handle<engine::Node> AdStyle;        // one of these three is shown: an offer granted on the tap,
  engine::Handle<engine::Node> NormalStyle;    // a plain reward,
  engine::Handle<engine::Node> DonationStyle;  // or one that plays a video first
  engine::Callback<> OnSelect;
  engine::Tween seq;

  UISelectReward* SetNormalStyle();
  UISelectReward* SetAdStyle() { return ShowOnly(AdStyle); }
  UISelectReward* SetDonationtyle() { return ShowOnly(DonationStyle); }
  // Twitches now and then, to catch the eye.
  UISelectReward* ClickMeAnimation();
  void OnClick() { OnSelect(); }
  ui::UIItem* GetItem() const { return UIItem; }

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnDisable() override { StopAnimation(); }

 private:
  UISelectReward* ShowOnly(const engine::Node* shown);
  void StopAnimation();
};

}  // namespace ui
