#pragma once

#include "tables/Row.h"

namespace table {

// One level of one skill.
struct RowSkill : LevelRow {
  int Grade = 0;
  int Cooltime = 0;  // ms between two uses
  table::SkillType SkillType{};
  RowString Icon;
  int Chance = 0;         // weight when skills are offered
  bool Fever = false;     // only ever a costume's fever skill
  RowString LearnEffect;  // shown on the hero when it is learned

  bool IsValid() const { return Id > 0 && Level > 0; }
  bool IsInvalid() const { return !IsValid(); }
  bool IsPassive() const { return SkillType == table::SkillType::StatUp; }
  float CooltimeSec() const { return static_cast<float>(Cooltime) / 1000; }
  void Describe(engine::Fields& f);
};

// The stat raise of the passive skill with the same key.
struct RowStatUp : LevelRow {
  table::StatType StatType{};
  int Value = 0;  // in the stat's own unit

  void Describe(engine::Fields& f);
};

// A follow-up blow: the hit or explosion row with the same key.
struct RowAttachHit : LevelRow {
  int AttachId = 0;  // the hit whose landing sets it off
  table::HitType HitType{};

  void Describe(engine::Fields& f);
};

// While the skill is owned, the emit row with its key stands in for another.
struct RowChangeEmit : LevelRow {
  int AttachId = 0;  // the emit that is replaced

  void Describe(engine::Fields& f);
};

// While the skill is owned, the projectile row with its key stands in for another.
struct RowChangeProjectile : LevelRow {
  int AttachId = 0;  // the projectile that is replaced

  void Describe(engine::Fields& f);
};

// The extra drop of a lucky skill.
struct RowLucky : LevelRow {
  int Drop = 0;                  // the drop table that it rolls
  table::LuckyType LuckyType{};  // what sets it off

  void Describe(engine::Fields& f);
};

}  // namespace table
