#pragma once

#include <optional>
#include <string>

#include "tables/Enums.h"
#include "tools/check/Problems.h"

namespace check {

// Follows the rows and ids that each row of the tables names: attack bodies (see AttackRules.h), drop tables, items,
// costumes, skills, costs, the owners of spoken lines, and each text's other languages.
void CheckRowRules(const Context& context);

// An item row for each of these keys, or what is missing.
std::optional<std::string> ItemProblem(const table::RowContainer& rows, ItemCatetory category, int id, int level);
// A drop table of that id, unless it is 0 for none; or what is missing.
std::optional<std::string> DropProblem(int drop, const table::RowContainer& rows);

}  // namespace check
