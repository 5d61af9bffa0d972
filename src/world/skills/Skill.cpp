/*
 * Runs a skill as a slot state on its owner, set up from the table row for the current id and
 * level. Init and LevelUp only choose what to play; Play must follow.
 */
#include "world/skills/Skill.h"

#include "engine/base/Log.h"
#include "tables/RowEx.h"
#include "world/skills/DPlayerSkill.h"

using core::Shortcuts;

void Skill::Init(int id, int level, core::IController* newOwner) {
  Stop();
  owner = newOwner;
  Id = id;
  Level = level;
}

void Skill::Play() {
  const table::RowSkill row = table::RowEx::GetRowSkill(Shortcuts::Rows(), Id, Level);
  if (row.IsInvalid()) return engine::Log::Error("Unkown Skill Play Id: {}, Level: {}", Id, Level);
  if (!owner) return;
  // Finishes the slot still running; replacing the lease alone would leave that slot playing with
  // nothing here to stop it.
  Stop();
  SkillSlot = owner->Doing<doing::DPlayerSkillSlot>();
  SkillSlot->SetUp(row);
}

bool Skill::LevelUp() {
  const table::RowSkill next = table::RowEx::GetRowSkill(Shortcuts::Rows(), Id, core::Math::Add(Level, 1));
  if (next.IsValid()) Init(next.Id, next.Level, owner);
  return next.IsValid();
}

void Skill::Stop() {
  if (SkillSlot) SkillSlot->Finish();
  SkillSlot = nullptr;
}
