/*
 * Fills a grid with skill cards from a node factory at each opening and returns them on closing.
 * Cards for owned skills are added first, then one for each remaining skill that is not a fever
 * skill. Chances come last, because each is a share of the sum over all the cards.
 */
#include "ui/popups/UIPopupSkillList.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Fields.h"
#include "framework/Logger.h"
#include "framework/Math.h"
#include "game/FrameworkEx.h"
#include "tables/RowEx.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UISkill.h"

namespace ui {

const engine::Registered<UIPopupSkillList> registered{"UIPopupSkillList"};

void UIPopupSkillList::Describe(engine::Fields& f) {
  f("Prefab", Prefab);
  f("Grid", Grid);
}

void UIPopupSkillList::OnOpen() {
  UIPopupEx::OnOpen();
  // Made at the first opening and kept for later ones.
  if (!Factory.IsValid()) Factory = core::NodeFactory(Prefab->GetNode());
  // Clears what an earlier opening may have left, or its cards would stay beside the new ones.
  RestoreCards();

  for (const ItemWrapper& skill : FrameworkEx::Inventory()->GetSkills()) {
    core::Logger::Log(fmt::format("Has Skill Id:{0} Level:{1}", skill.Id(), skill.Level()));
    const auto row = table::RowEx::GetRowSkill(FrameworkEx::Rows(), skill.Id(), skill.Level());
    if (row.IsValid()) AddCard(row);
  }
  for (const table::RowSkill& row : FrameworkEx::Rows()->GetRows<table::RowSkill>()) {
    // The level 1 row stands for the whole skill, so a skill with several levels gets one card.
    if (row.Level != 1 || row.Fever) continue;
    if (std::ranges::none_of(UISkills, [&](const UISkill* card) { return card->SkillId == row.Id; }))
      AddCard(row)->SetSkillLevel(0)->SetNotHasSkillStyle();
  }
  ShowChances();
}

void UIPopupSkillList::OnClose() {
  UIPopupEx::OnClose();
  RestoreCards();
}

UISkill* UIPopupSkillList::AddCard(const table::RowSkill& row) {
  return UISkills.emplace_back(Factory.Alloc(Grid)->Get<UISkill>())->SetRow(row);
}

// Two passes: the sum must be complete before a share is taken. Next-level chances of 10 and 30
// add up to 40, so the first card shows 25.
void UIPopupSkillList::ShowChances() {
  const auto nextLevel = [](const UISkill* card) {
    return table::RowEx::GetRowSkill(FrameworkEx::Rows(), card->SkillId, card->Level + 1);
  };
  int sum = 0;
  for (const UISkill* card : UISkills) sum = core::Math::Add(sum, nextLevel(card).Chance);
  for (UISkill* card : UISkills)
    if (const auto next = nextLevel(card); next.IsValid())
      card->SetChance(core::Math::Ratio(next.Chance, sum) * 100)->UIItem()->SetLevel(card->Level, next.Level);
}

void UIPopupSkillList::RestoreCards() {
  // The list is emptied before the loop, so a second call finds nothing to restore.
  for (const auto& card : std::exchange(UISkills, {})) Factory.Restore(card->GetNode());
}

}  // namespace ui
