#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Fields.h"
#include "tools/check/Problems.h"

namespace check {

// Follows what the text fields of a record name (see engine::Refers), and those of the records inside it.
// `place` is where the record is, such as "UI/Hud/Coin.json: Coin/Icon: Components.Image".
void FollowReferences(const engine::Fields& fields, const std::string& place, const Context& context);

// What is wrong with a name of that kind, or nothing. Text keys are looked up in `rows`.
std::optional<std::string> ReferenceProblem(engine::Refers kind, std::string_view name,
                                            const table::RowContainer& rows);

}  // namespace check
