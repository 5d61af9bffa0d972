/*
 * Ties the columns of the costume, price, time and quest rows to their fields. Rows built on
 * LevelRow get Id and Level from its Describe, while the others name their own columns.
 */
#include "tables/rows/ProgressRows.h"

namespace table {

void RowExp::Describe(engine::Fields& f) {
  f("Level", Level);
  f("StartExp", StartExp);
  f("LevelUpExp", LevelUpExp);
}

void RowCostume::Describe(engine::Fields& f) {
  f("Id", Id);
  f("Grade", Grade);
  f("Actor", Actor, engine::Refers::Template);
  f("Icon", Icon, engine::Refers::Icon);
  f("UIActor", UIActor, engine::Refers::Template);
  f("Name", Name, engine::Refers::TextKey);
  f("Desc", Desc, engine::Refers::TextKey);
}

void RowCostumeStat::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  // Part of the key, so one costume level can have both a normal and a fever row.
  f("Fever", Fever);
  f("FeverSkillId", FeverSkillId);
  f("FeverSkillLevel", FeverSkillLevel);
  f("AttackPower", AttackPower);
  f("AttackRange", AttackRange);
  f("AttackSpeed", AttackSpeed);
  f("Health", Health);
  f("HealthRecovery", HealthRecovery);
  f("Magnet", Magnet);
  f("MoveSpeed", MoveSpeed);
  f("Lucky", Lucky);
  f("FeverDuration", FeverDuration);
  f("FeverMaxGuage", FeverMaxGuage);
  f("FeverUpDamaged", FeverUpDamaged);
}

void RowCost::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  // Also part of the key, which lets one id and level have a separate price in each category.
  f("Category", Category);
  f("CurrencyId", CurrencyId);
  f("CurrencyLevel", CurrencyLevel);
  f("Cost", Cost);
}

// The row holds no number of its own, so moving or inserting rows changes which one GetRowTime
// finds.
void RowTime::Describe(engine::Fields& f) { f("SkillLearnSec", SkillLearnSec); }

void RowBeginnerQuest::Describe(engine::Fields& f) {
  f("Day", Day);
  f("QuestType", QuestType);
  // IsClear compares with >=, so a Condition of 3 is met by a count of 3 or more.
  f("Condition", Condition);
  f("RewardType", RewardType);
  f("RewardId", RewardId);
  f("RewardLevel", RewardLevel);
  f("RewardAmount", RewardAmount);
}

}  // namespace table
