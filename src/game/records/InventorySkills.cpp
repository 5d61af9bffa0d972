/*
 * Lists the owned skills and draws the offers of skills to level up. CanLevelupSkill gathers the
 * candidates, and PickLevelupSkill draws from them with a generator seeded by OfferSeed. The same
 * seed repeats an offer only while the candidates come in the same order, so the order of the item
 * list and of the table rows matters too.
 */
#include "framework/Math.h"
#include "framework/Shortcuts.h"
#include "game/records/Inventory.h"
#include "tables/RowEx.h"
#include "tables/WeightedDraw.h"

using core::Shortcuts;
using table::RowSkill;
using table::RowEx::GetRowSkill;

namespace {

// Offered at level 1 while exactly one skill is owned.
constexpr int kFirstOffer[] = {3001, 3005, 3006};

// FNV-1a, which is the same on every build, unlike std::hash.
uint64_t OfferSeed(std::string_view player, int totalLevel, int roll) {
  uint64_t hash = 14695981039346656037u;
  const auto mix = [&hash](uint64_t byte) { hash = (hash ^ byte) * 1099511628211u; };
  for (const char c : player) mix(static_cast<unsigned char>(c));
  // Shifting takes the lowest byte first whatever the machine's byte order: 258 is mixed in as 2,
  // 1, 0, 0.
  for (const int number : {totalLevel, roll})
    for (int shift = 0; shift < 32; shift += 8) mix((static_cast<uint32_t>(number) >> shift) & 0xff);
  return hash;
}

}  // namespace

std::vector<ItemWrapper> Inventory::GetSkills() const {
  std::vector<ItemWrapper> skills;
  for (const ItemWrapper& skill : GetItems(ItemCatetory::Skill)) {
    // A higher level replaces the entry in place, so the skill keeps the position of its first
    // entry.
    const auto known = std::ranges::find(skills, skill.Id(), &ItemWrapper::Id);
    if (known == skills.end()) {
      if (skill.IsValid()) skills.push_back(skill);
    } else if (skill.Level() > known->Level()) {
      *known = skill;
    }
  }
  return skills;
}

std::vector<ItemWrapper> Inventory::GetSkills(table::SkillType skillType) const {
  std::vector<ItemWrapper> skills = GetSkills();
  // Filtering comes after the highest levels are picked, so a skill is judged by the type in its
  // highest level's row.
  std::erase_if(skills, [skillType](const ItemWrapper& skill) {
    return GetRowSkill(Shortcuts::Rows(), skill.Id(), skill.Level()).SkillType != skillType;
  });
  return skills;
}

bool Inventory::IsOwnedSkill(const Item& item, table::SkillType skillType) const {
  if (item.Category != ItemCatetory::Skill) return false;
  if (GetRowSkill(Shortcuts::Rows(), item.Id, item.Level).SkillType != skillType) return false;
  // Does without the list that GetSkills builds: of one skill stored at levels 2 and 5, the 2
  // finds the 5 and is passed over.
  return std::ranges::none_of(user_.Items, [&item](const auto& other) {
    return other->Category == item.Category && other->Id == item.Id && other->Level > item.Level;
  });
}

ItemWrapper Inventory::LearnSkill(int id, int level) {
  const auto skill = FindAtAnyLevel(ItemCatetory::Skill, id);
  if (!skill) return AddItem(ItemCatetory::Skill, id, level, 1);
  // Changing the stored entry, not adding another, lets wrappers already held see the new level.
  skill->Level = level;
  return ItemWrapper{skill};
}

int Inventory::SkillTotalLevel() const {
  int total = 0;
  for (const auto& item : user_.Items) {
    if (item->Category == ItemCatetory::Skill) total = core::Math::Add(total, item->Level);
  }
  return total;
}

std::vector<RowSkill> Inventory::CanLevelupSkill() const {
  const core::IRowContainer* rows = Shortcuts::Rows();
  const std::vector<ItemWrapper> owned = GetSkills();
  std::vector<RowSkill> candidates;
  if (!rows) return candidates;

  // This fixed offer replaces the usual one entirely, so the owned skill's next level is not in
  // it.
  if (owned.size() == 1) {
    for (const int id : kFirstOffer) candidates.push_back(GetRowSkill(rows, id, 1));
    return candidates;
  }

  for (const ItemWrapper& skill : owned) {
    const RowSkill now = GetRowSkill(rows, skill.Id(), skill.Level());
    const RowSkill next = table::RowEx::GetNextLevelRowSkill(rows, now);
    if (now.IsValid() && next.IsValid()) candidates.push_back(next);
  }
  for (const RowSkill& row : rows->GetRows<RowSkill>()) {
    // Owned skills are shut out here because the loop above has already offered their next level.
    if (row.Level == 1 && !row.Fever && !FindAtAnyLevel(ItemCatetory::Skill, row.Id)) candidates.push_back(row);
  }
  return candidates;
}

std::vector<RowSkill> Inventory::PickLevelupSkill(int pickCount, int roll) const {
  std::vector<RowSkill> left = CanLevelupSkill();
  std::vector<RowSkill> picks;
  engine::SeededRandom chance{OfferSeed(user_.Idx, SkillTotalLevel(), roll)};
  while (std::ssize(picks) < pickCount && !left.empty()) {
    const auto drawn = left.begin() + static_cast<std::ptrdiff_t>(table::DrawByChance(left, chance));
    picks.push_back(*drawn);
    // Removing the drawn row keeps the picks different. Asking for 3 out of 2 candidates gives 2.
    left.erase(drawn);
  }
  return picks;
}
