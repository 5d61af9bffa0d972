/*
 * Rebuilds two grids of icons from the inventory's skills on each opening, one for active and one
 * for passive skills. The icons come from a factory and go back to it on closing.
 */
#include "ui/widgets/UISkillListSimple.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "game/FrameworkEx.h"
#include "tables/RowEx.h"
#include "ui/widgets/UIIcon.h"

namespace ui {

const engine::Registered<UISkillListSimple> registered{"UISkillListSimple"};

void UISkillListSimple::Describe(engine::Fields& f) {
  f("IconPrefab", IconPrefab);
  f("ActiveSkillGrid", ActiveSkillGrid);
  f("PassiveSkillGrid", PassiveSkillGrid);
}

void UISkillListSimple::OnOpen() {
  UIObject::OnOpen();
  // The factory is made once, at the first opening, and kept for later ones.
  if (!Factory.IsValid()) Factory = core::NodeFactory(IconPrefab->GetNode());
  // Opening twice without a close between would otherwise show each skill twice.
  RestoreIcons();
  for (const ItemWrapper& skill : FrameworkEx::Inventory()->GetSkills()) {
    const auto row = table::RowEx::GetRowSkill(FrameworkEx::Rows(), skill.Id(), skill.Level());
    if (row.IsInvalid()) {
      engine::Log::Warning(fmt::format("Invalid Skill Id: {0}, Level: {1}", skill.Id(), skill.Level()));
      continue;
    }
    auto* icon = Factory.Alloc(row.IsPassive() ? PassiveSkillGrid : ActiveSkillGrid)->Get<UIIcon>();
    icon->SetIcon(row.Icon);
    UIIcons.emplace_back(icon);
  }
}

void UISkillListSimple::OnClose() {
  UIObject::OnClose();
  RestoreIcons();
}

void UISkillListSimple::RestoreIcons() {
  // The list is emptied before the icons go back, so a second call restores nothing twice.
  for (const auto& icon : std::exchange(UIIcons, {})) Factory.Restore(icon->GetNode());
}

}  // namespace ui
