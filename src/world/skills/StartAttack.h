#pragma once

#include "framework/IController.h"
#include "tables/rows/SkillRows.h"

namespace doing {

// Queues on the caster the attack that the skill's type names; a type that is no attack starts nothing.
// `position` is where an explosion goes off or a laser starts.
void StartAttack(core::IController& caster, const table::RowSkill& skill, engine::Vec3 position);

}  // namespace doing
