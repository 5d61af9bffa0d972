#pragma once

#include <optional>
#include <string>

#include "tables/rows/SkillRows.h"
#include "tools/check/Problems.h"

namespace check {

// Follows the rows and ids that each row of the tables names: attack bodies, drop tables, items, costumes,
// skills, costs and the text keys that a skill's icon stands for.
void CheckRowRules(const Context& context);

// A skill, or a monster's attack, fires the row of its kind with its own key; what is missing, or nothing.
std::optional<std::string> AttackProblem(const table::RowSkill& skill, const table::RowContainer& rows);

// An item row for each of these keys, or what is missing.
std::optional<std::string> ItemProblem(const table::RowContainer& rows, ItemCatetory category, int id, int level);

}  // namespace check
