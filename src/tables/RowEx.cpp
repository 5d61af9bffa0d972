/*
 * Answers row lookups by building a composite key from the arguments and handing it to the store.
 * Four small templates carry the shared rules: All and Matching turn a null store into an empty
 * span, First turns an empty span into a default row, and Find joins Matching and First. The parts
 * of a key must stand in the order that the row type's IndexKey gives them. Lookups of one row
 * return a copy, while those that return a span point into the store.
 */
#include "tables/RowEx.h"

#include "tables/WeightedDraw.h"
#include "tables/localisation/RowText.h"

namespace table::RowEx {
namespace {

template <class Row>
std::span<const Row> All(Store container) {
  return container ? container->GetRows<Row>() : std::span<const Row>();
}

template <class Row>
std::span<const Row> Matching(Store container, const core::RowKey& key) {
  return container ? container->GetRowsByKey<Row>(key) : std::span<const Row>();
}

// Returns by value, so the row may outlive the store; its RowString fields still point at texts
// that are kept for good.
template <class Row>
Row First(std::span<const Row> rows) {
  return rows.empty() ? Row{} : rows.front();
}

template <class Row>
Row Find(Store container, const core::RowKey& key) {
  return First(Matching<Row>(container, key));
}

}  // namespace

RowSkill GetRowSkill(Store container, int id, int level) { return Find<RowSkill>(container, {id, level}); }
RowEmit GetRowEmit(Store container, int id, int level) { return Find<RowEmit>(container, {id, level}); }
RowProjectile GetRowProjectile(Store container, int id, int level) {
  return Find<RowProjectile>(container, {id, level});
}
RowExplosion GetRowExplosion(Store container, int id, int level) { return Find<RowExplosion>(container, {id, level}); }
RowHit GetRowHit(Store container, int id, int level) { return Find<RowHit>(container, {id, level}); }
RowLaser GetRowLaser(Store container, int id, int level) { return Find<RowLaser>(container, {id, level}); }
RowThrow GetRowThrow(Store container, int id, int level) { return Find<RowThrow>(container, {id, level}); }
RowSummon GetRowSummon(Store container, int id, int level) { return Find<RowSummon>(container, {id, level}); }
RowStatUp GetRowStatUp(Store container, int id, int level) { return Find<RowStatUp>(container, {id, level}); }
RowAttachHit GetRowAttachHit(Store container, int id, int level) { return Find<RowAttachHit>(container, {id, level}); }
RowChangeEmit GetRowChangeEmit(Store container, int id, int level) {
  return Find<RowChangeEmit>(container, {id, level});
}
RowChangeProjectile GetRowChangeProjectile(Store container, int id, int level) {
  return Find<RowChangeProjectile>(container, {id, level});
}
RowLucky GetRowLucky(Store container, int id, int level) { return Find<RowLucky>(container, {id, level}); }
RowMonster GetRowMonster(Store container, int id, int level) { return Find<RowMonster>(container, {id, level}); }

RowSkill GetNextLevelRowSkill(Store container, const RowSkill& nowSkill) {
  // From level 3 the key is {Id, 4}. Past the last level no row has that key, so the caller gets
  // the all-zero row.
  return GetRowSkill(container, nowSkill.Id, core::Math::Add(nowSkill.Level, 1));
}

RowStage GetRowStage(Store container, int id) { return Find<RowStage>(container, {id}); }

RowItem GetRowItem(Store container, ItemCatetory category, int id, int level) {
  // The category is part of the key, so the same id and level may stand for different items in two
  // categories.
  return Find<RowItem>(container, {static_cast<int>(category), id, level});
}

RowCostume GetRowCostume(Store container, int id) { return Find<RowCostume>(container, {id}); }
RowCostume GetDefaultRowCostume(Store container) { return First(All<RowCostume>(container)); }
std::span<const RowCostume> GetRowCostumes(Store container) { return All<RowCostume>(container); }

RowCostumeStat GetRowCostumeStats(Store container, int id, int level) {
  // The third part is the Fever flag of RowCostumeStat::IndexKey, which keeps the normal row of a
  // level apart from its fever row.
  return Find<RowCostumeStat>(container, {id, level, false});
}

RowCostumeStat GetRowCostumeFeverStats(Store container, int id, int level) {
  return Find<RowCostumeStat>(container, {id, level, true});
}

int GetCostumeMaxLevel(Store container, int id) {
  int level = 0;
  // Goes through the whole table, so the rows may stand in any order, and fever rows count as
  // well. Levels 1, 2 and 3 give 3; an id without rows gives 0.
  for (const RowCostumeStat& row : All<RowCostumeStat>(container))
    if (row.Id == id) level = core::Math::Max(level, row.Level);
  return level;
}

std::span<const RowCost> GetRowCosts(Store container, int id, int level, CostCategory catetory) {
  // The currency is no part of the key, so rows that differ only in currency all come back
  // together.
  return Matching<RowCost>(container, {id, level, static_cast<int>(catetory)});
}

RowCost GetRowCost(Store container, int id, int level, CostCategory catetory) {
  return First(GetRowCosts(container, id, level, catetory));
}

RowTime GetRowTime(Store container, int index) {
  const auto rows = All<RowTime>(container);
  // The range is tested before the row is read. With five valid rows, index 2 gives the third,
  // while 5 or -1 falls through to the last.
  if (index >= 0 && index < std::ssize(rows) && rows[index].IsValid()) return rows[index];
  // An empty span has no back(), hence the default row.
  return rows.empty() ? RowTime{} : rows.back();
}

std::span<const RowBeginnerQuest> GetRowBeginnerQuests(Store container, int day) {
  return Matching<RowBeginnerQuest>(container, {day});
}

RowBeginnerQuest GetRowBeginnerQuest(Store container, int day, QuestType type) {
  // This calls the store directly rather than through the templates above, so it needs its own
  // null check.
  if (!container) return {};
  // The key of a quest is its day alone, so the type has to be matched by a predicate.
  return container->GetRow<RowBeginnerQuest>([=](const auto& row) { return row.Day == day && row.QuestType == type; });
}

int GetBeginnerQuestMaxDay(Store container) {
  int day = 0;
  for (const RowBeginnerQuest& row : All<RowBeginnerQuest>(container))
    if (row.QuestType == QuestType::DayClear) day = core::Math::Max(day, row.Day);
  return day;
}

RowSpeechBubble GetRowSpeechBubble(Store container, SpeechType speechType, int id) {
  const auto rows = Matching<RowSpeechBubble>(container, {static_cast<int>(speechType), id});
  // The empty case must be caught first, as the draw returns place 0 even for no rows. With
  // chances 30 and 70, a draw of 30 picks the first row and 31 the second.
  return rows.empty() ? RowSpeechBubble{} : rows[DrawByChance(rows)];
}

std::string GetString(Store container, std::string_view key) {
  // The two zeros fill the places that RowText::IndexKey leaves at zero; without them the key
  // would not line up.
  const auto row = Find<RowText>(container, {static_cast<int>(RowText::GetLanguage()), 0, 0, key});
  // IsValid looks at the key, not the text, so a row whose text is empty shows nothing instead of
  // the question marks.
  std::string text = row.IsValid() ? std::string(row.Text.begin(), row.Text.end()) : "???" + std::string(key) + "???";
  // Swaps each backslash and n for one line break. The next search starts at the break just
  // written, which can't begin a match, so the loop moves on.
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
  return text;
}

std::span<const RowItemDrop> GetRowItemDrops(Store container, int id, DropType dropType) {
  return Matching<RowItemDrop>(container, {id, static_cast<int>(dropType)});
}

DropRoll ItemDrops(Store container, int id, int lucky) { return {container, id, lucky}; }

}  // namespace table::RowEx
