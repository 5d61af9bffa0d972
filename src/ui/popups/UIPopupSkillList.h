#pragma once

#include <vector>

#include "framework/pools/NodeFactory.h"
#include "ui/popups/UIPopupEx.h"

namespace table {
struct RowSkill;
}

namespace ui {

class UISkill;

// The skill book: the skills learned, then those still to learn, each with the chance of its next level being offered.
class UIPopupSkillList : public UIPopupEx {
 public:
  engine::Handle<UISkill> Prefab;     // cloned for each skill
  engine::Handle<engine::Node> Grid;  // lays the clones out
  std::vector<engine::Handle<UISkill>> UISkills;
  core::NodeFactory Factory;

  bool CanNotUserClose() const override { return false; }
  void Describe(engine::Fields& f) override;
  void OnOpen() override;
  void OnClose() override;

 private:
  UISkill* AddCard(const table::RowSkill& row);
  void ShowChances();
  void RestoreCards();
};

}  // namespace ui
