#pragma once

#include <vector>

#include "framework/pools/NodeFactory.h"
#include "framework/ui/UIObject.h"

namespace ui {

class UIIcon;

// The icons of the skills learned so far, under the skill offer.
class UISkillListSimple : public core::UIObject {
 public:
  engine::Handle<UIIcon> IconPrefab;             // cloned for each skill
  engine::Handle<engine::Node> ActiveSkillGrid;  // this and the next lay the clones out
  engine::Handle<engine::Node> PassiveSkillGrid;
  core::NodeFactory Factory;
  std::vector<engine::Handle<UIIcon>> UIIcons;

  void OnOpen() override;
  void OnClose() override;
  void Describe(engine::Fields& f) override;

 private:
  void RestoreIcons();
};

}  // namespace ui
