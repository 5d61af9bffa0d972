/*
 * Names each field of the skill rows to engine::Fields, so that code such as the content check can
 * walk a row without knowing its type. A row passes the same Fields to LevelRow::Describe first,
 * then adds its own.
 */
#include "tables/rows/SkillRows.h"

namespace table {

void RowSkill::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  f("Grade", Grade);
  f("Cooltime", Cooltime);
  f("SkillType", SkillType);
  // The Refers mark makes FollowReferences look the string up as content.
  f("Icon", Icon, engine::Refers::Icon);
  f("Chance", Chance);
  f("Fever", Fever);
  f("LearnEffect", LearnEffect, engine::Refers::Template);
}

void RowStatUp::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  f("StatType", StatType);
  f("Value", Value);
}

void RowAttachHit::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  f("AttachId", AttachId);
  f("HitType", HitType);
}

void RowChangeEmit::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  f("AttachId", AttachId);
}

void RowChangeProjectile::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  f("AttachId", AttachId);
}

void RowLucky::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  f("Drop", Drop);
  f("LuckyType", LuckyType);
}

}  // namespace table
