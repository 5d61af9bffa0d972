#pragma once

#include <span>
#include <vector>

#include "tables/DropRoll.h"
#include "tables/rows/AttackRows.h"
#include "tables/rows/ProgressRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"

// The lookups. One row is the first that matches in file order, or else the all-zero row. Several rows come in file
// order, and stay valid until the store is cleared. A null store reads as an empty one.
namespace table::RowEx {

using Store = const core::IRowContainer*;

RowSkill GetRowSkill(Store container, int id, int level);
RowEmit GetRowEmit(Store container, int id, int level);
RowProjectile GetRowProjectile(Store container, int id, int level);
RowExplosion GetRowExplosion(Store container, int id, int level);
RowHit GetRowHit(Store container, int id, int level);
RowLaser GetRowLaser(Store container, int id, int level);
RowThrow GetRowThrow(Store container, int id, int level);
RowSummon GetRowSummon(Store container, int id, int level);
RowStatUp GetRowStatUp(Store container, int id, int level);
RowAttachHit GetRowAttachHit(Store container, int id, int level);
RowChangeEmit GetRowChangeEmit(Store container, int id, int level);
RowChangeProjectile GetRowChangeProjectile(Store container, int id, int level);
RowLucky GetRowLucky(Store container, int id, int level);
RowMonster GetRowMonster(Store container, int id, int level);
RowSkill GetNextLevelRowSkill(Store container, const RowSkill& nowSkill);

RowStage GetRowStage(Store container, int id);
RowItem GetRowItem(Store container, ItemCatetory category, int id, int level);

RowCostume GetRowCostume(Store container, int id);
RowCostume GetDefaultRowCostume(Store container);
std::span<const RowCostume> GetRowCostumes(Store container);
RowCostumeStat GetRowCostumeStats(Store container, int id, int level);
RowCostumeStat GetRowCostumeFeverStats(Store container, int id, int level);
int GetCostumeMaxLevel(Store container, int id);

std::span<const RowCost> GetRowCosts(Store container, int id, int level, CostCategory catetory);
RowCost GetRowCost(Store container, int id, int level, CostCategory catetory);
// The row at that place when it is valid, or else the last one.
RowTime GetRowTime(Store container, int index);

std::span<const RowBeginnerQuest> GetRowBeginnerQuests(Store container, int day);
RowBeginnerQuest GetRowBeginnerQuest(Store container, int day, QuestType type);
int GetBeginnerQuestMaxDay(Store container);

// Drawn by weight, so it may be a silence.
RowSpeechBubble GetRowSpeechBubble(Store container, SpeechType speechType, int id);

// The text in the current language, or "???key???".
std::string GetString(Store container, std::string_view key);

std::span<const RowItemDrop> GetRowItemDrops(Store container, int id, DropType dropType);
// The roll of a drop table, made on each walk. `lucky` is per mille.
DropRoll ItemDrops(Store container, int id, int lucky);

}  // namespace table::RowEx
