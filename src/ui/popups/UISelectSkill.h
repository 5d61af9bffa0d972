#pragma once

#include "framework/ui/UIObject.h"

namespace engine {
class Button;
}  // namespace engine

namespace ui {

class UISkill;

// One of the cards of the skill offer.
class UISelectSkill : public core::UIObject {
 public:
  engine::Handle<ui::UISkill> UISkill;
  engine::Handle<engine::Button> SelectButton;  // another way to choose, besides a tap on the card; may be left out
  engine::Callback<int, int> OnSelectSkill;     // with the id and the level

  ui::UISkill* GetSkill() const { return UISkill; }
  void OnClick();
  // A copy of the card flies into the hero, over the running game.
  void LearnAnimation();

  void Describe(engine::Fields& f) override;
  void OnCreate() override;

 private:
  void ShowLearned(int skillId, int level);
  void ExplainLearningTime();
};

}  // namespace ui
