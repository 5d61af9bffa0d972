#pragma once

#include <optional>
#include <string>

#include "tools/check/Problems.h"

namespace engine {
class Component;
}

namespace check {

// What is wrong with the rows that a component of the stage or of a monster names by id, or nothing: monsters
// to spawn, currencies to pay or win, attacks to fire, hits to deal and lines to say.
std::optional<std::string> ComponentProblem(const engine::Component& component, const table::RowContainer& rows);

}  // namespace check
