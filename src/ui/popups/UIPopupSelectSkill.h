#pragma once

#include <vector>

#include "ui/popups/UIPopupEx.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace ui {

class UISelectSkill;
class UISkillListSimple;

// The skill offer. Whoever opens it fills the cards and sets the callbacks; choosing a card closes it.
class UIPopupSelectSkill : public UIPopupEx {
 public:
  std::vector<engine::Handle<UISelectSkill>> skills;
  engine::Handle<engine::Button> btn_refresh;       // the first re-roll
  engine::Handle<engine::Button> btn_refresh_ad;    // the second
  engine::Handle<engine::Button> btn_refresh_gold;  // a re-roll for coins
  engine::Handle<engine::Label> text_gold;          // its price
  engine::Handle<ui::UISkillListSimple> UISkillListSimple;
  engine::Callback<int, int> OnSelectSkill;  // with the id and the level
  engine::Callback<> OnRefreshSkill, OnRefreshAdSkill, OnRefreshGoldSkill;

  const std::vector<engine::Handle<UISelectSkill>>& UISelectSkills() const { return skills; }
  UIPopupSelectSkill* SetFirstStyle() { return ShowOnly(nullptr); }
  UIPopupSelectSkill* SetNormalStyle() { return ShowOnly(btn_refresh); }
  UIPopupSelectSkill* SetAdStyle() { return ShowOnly(btn_refresh_ad); }
  UIPopupSelectSkill* SetGoldStyle(int gold, bool enough);
  UIPopupSelectSkill* SetNoRefreshStyle() { return ShowOnly(nullptr); }

  bool CanNotUserClose() const override { return true; }
  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  UIPopupSelectSkill* ShowOnly(const engine::Button* shown);
};

}  // namespace ui
