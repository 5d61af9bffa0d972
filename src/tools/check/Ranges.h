#pragma once

#include <string>
#include <vector>

#include "tools/check/Problems.h"

namespace engine {
class Component;
}

namespace check {

// Every number of the tables lies in the range that the game's rules can play with: a monster that can be killed, a
// door that asks for something, no negative time or speed. Each range says why it is what it is.
void CheckRanges(const Context& context);

// The numbers of a component of a template or a map that lie outside their ranges, a line each, as
// "Requirement: 0 is below 1: ...".
std::vector<std::string> ComponentRangeProblems(const engine::Component& component);

}  // namespace check
