#pragma once

#include <optional>
#include <string>

#include "tables/rows/SkillRows.h"
#include "tools/check/Problems.h"

namespace check {

// Each skill and attack body fires or deals the rows of its kind with its own key: emits, projectiles,
// explosions, beams, throws, summons, hits, and the rows of passive and lucky skills. A skill also names its texts.
void CheckAttackRows(const Context& context);

// A skill, or a monster's attack, fires the row of its kind with its own key; what is missing, or nothing.
std::optional<std::string> AttackProblem(const table::RowSkill& skill, const table::RowContainer& rows);

}  // namespace check
