#pragma once

#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace check {

// The numbers of a stage object or a monster's part that lie outside their ranges (see Range), a line each, as
// "Requirement: 0 is below 1: ...".
std::vector<std::string> ComponentRangeProblems(const engine::Component& component);

}  // namespace check
