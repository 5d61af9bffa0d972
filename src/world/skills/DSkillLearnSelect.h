#pragma once

#include "world/skills/DSkillLearn.h"

namespace ui {
class UIPopupSelectSkill;
}  // namespace ui

namespace doing {

// Offers three skills, and waits for the choice. The chosen one acts at once, and starts the learning timer.
class DSkillLearnSelect : public DSkillLearn {
 public:
  int TryCount = 0;  // from 1; each re-roll for coins adds one
  int Rolls = 0;     // the offers drawn so far, the first included

  static int Fibonacci(int n);
  // The price of the next re-roll for coins.
  int Gold() const { return Fibonacci(TryCount + 10); }

  void RefreshSkills(ui::UIPopupSelectSkill* ui);
  // False, with nothing taken, when the bronze coins don't cover the price.
  bool RefreshSkillsByGold(ui::UIPopupSelectSkill* ui, int reqire);

 protected:
  void OnInit() override;

 private:
  void RefreshSkillsByVideo(ui::UIPopupSelectSkill* ui);
  void Choose(int skillId, int level);
};

}  // namespace doing
