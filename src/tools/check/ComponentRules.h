#pragma once

#include <string>

#include "tools/check/Problems.h"

namespace engine {
class Component;
}

namespace check {

// Judges, at `place`, the rows that a component of the stage or of a monster names by id: monsters to spawn,
// currencies to pay or win, attacks to fire, hits to deal and lines to say. Each of its kinds of row is judged alone.
void CheckComponentRows(const engine::Component& component, const std::string& place, const Context& context);

}  // namespace check
