/*
 * Builds the hero's skills from the inventory and plays them on the controller passed in. A hero
 * with no playable skill gets a first one, which is also put under learning. The costume's fever
 * skill joins the same list last.
 */
#include "world/skills/SkillManager.h"

#include <algorithm>

#include "framework/IController.h"
#include "game/FrameworkEx.h"
#include "tables/RowEx.h"

namespace RowEx = table::RowEx;

SkillManager::SkillManager(core::IController* hero) : owner(hero) {
  for (const ItemWrapper& item : FrameworkEx::Inventory()->GetSkills())
    if (RowEx::GetRowSkill(Rows(), item.Id(), item.Level()).IsValid()) CreateSkill(item.Id(), item.Level())->Play();
  // Must come before the fever skill is added, since that would make the list non-empty and hide
  // that nothing was learned.
  if (allSkills.empty()) GrantFirstSkill();
  PlayFeverSkill();
}

Skill* SkillManager::CreateSkill(int id, int level) {
  // A deque does not move its elements when it grows at the end, so pointers returned earlier stay
  // valid.
  Skill& skill = allSkills.emplace_back();
  skill.Init(id, level, owner);
  return &skill;
}

Skill* SkillManager::GetSkill(int id) {
  // Finds the oldest entry with this id, so a learned skill comes before a fever skill that shares
  // it.
  const auto found = std::ranges::find(allSkills, id, &Skill::Id);
  return found == allSkills.end() ? nullptr : &*found;
}

void SkillManager::GrantFirstSkill() {
  constexpr int kKnife = 1;
  FrameworkEx::Inventory()->LearnSkill(kKnife, 1);
  CreateSkill(kKnife)->Play();
  FrameworkEx::Contents()->StartContent(ContentCatetory::LearnSkill, kKnife, 1,
                                        RowEx::GetRowTime(Rows(), 0).SkillLearnSec);
}

void SkillManager::PlayFeverSkill() {
  const int costumeId = FrameworkEx::Inventory()->GetEquipSlot(EquipSlotId::Costume).EquipItem();
  const int level = FrameworkEx::Contents()->GetProgress(Progress::kHeroLevel).Value();
  const table::RowCostumeStat row = RowEx::GetRowCostumeFeverStats(Rows(), costumeId, level);
  CreateSkill(row.FeverSkillId, row.FeverSkillLevel)->Play();
}
