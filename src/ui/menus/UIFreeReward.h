#pragma once

#include "engine/ui/Label.h"
#include "ui/menus/UIMenuButton.h"
#include "ui/widgets/UIIcon.h"

namespace ui {

// The coins that each visit to a stage gives for a tap.
class UIFreeReward : public UIMenuButton {
 public:
  engine::Handle<engine::Label> text_gold;
  engine::Handle<UIIcon> icon;
  bool Rewarded = false;

  bool IsRewarded() const { return Rewarded; }

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Collect(int amount);
};

}  // namespace ui
