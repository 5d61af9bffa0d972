#pragma once

#include "tables/Row.h"

namespace table {

// Loaded, but not used: cost rows price the hero's levels.
struct RowExp : Row {
  int Level = 0;
  int StartExp = 0;
  int LevelUpExp = 0;

  void Describe(engine::Fields& f);
};

// One costume. The first row is the default one.
struct RowCostume : Row {
  int Id = 0;
  int Grade = 0;
  RowString Actor;  // the hero in this costume
  RowString Icon;
  RowString UIActor;  // its model in popups
  RowString Name;
  RowString Desc;

  core::RowKey IndexKey() const { return {Id}; }
  bool IsValid() const { return Id > 0; }
  void Describe(engine::Fields& f);
};

// The hero's stats in one costume at one level, in or out of fever.
struct RowCostumeStat : LevelRow {
  bool Fever = false;
  int FeverSkillId = 0;  // read from the fever row
  int FeverSkillLevel = 0;
  int AttackPower = 0;  // per mille
  int AttackRange = 0;  // per mille of a unit
  int AttackSpeed = 0;  // per mille
  int Health = 0;
  int HealthRecovery = 0;  // per mille of the maximum, each second
  int Magnet = 0;          // reach of the pickup attraction
  int MoveSpeed = 0;       // per mille of a unit a second
  int Lucky = 0;           // per mille, on the amounts dropped
  int FeverDuration = 0;   // ms
  int FeverMaxGuage = 0;   // points that start a fever
  int FeverUpDamaged = 0;  // points for each hit taken

  core::RowKey IndexKey() const { return {Id, Level, Fever}; }
  bool IsValid() const { return Id > 0 && Level > 0; }
  void Describe(engine::Fields& f);
};

// One price: of the hero's next level (by the current level), or of a costume (at level 1).
struct RowCost : LevelRow {
  static constexpr int kHeroLevelId = 1001;

  CostCategory Category{};
  int CurrencyId = 0;
  int CurrencyLevel = 0;
  int Cost = 0;  // the amount, or the number of videos

  core::RowKey IndexKey() const { return {Id, Level, static_cast<int>(Category)}; }
  bool IsValid() const { return Id > 0; }
  void Describe(engine::Fields& f);
};

// The learning time at one total skill level, which is the row's place in the table.
struct RowTime : Row {
  int SkillLearnSec = 0;

  bool IsValid() const { return SkillLearnSec > 0; }
  void Describe(engine::Fields& f);
};

// One quest of one day.
struct RowBeginnerQuest : Row {
  int Day = 0;  // from 1
  table::QuestType QuestType{};
  int Condition = 0;  // the count needed
  QuestRewardType RewardType{};
  int RewardId = 0;  // a currency or a costume
  int RewardLevel = 0;
  int RewardAmount = 0;

  core::RowKey IndexKey() const { return {Day}; }
  bool IsValid() const { return Day > 0; }
  bool IsClear(int checkCondition) const { return IsValid() && checkCondition >= Condition; }
  void Describe(engine::Fields& f);
};

}  // namespace table
