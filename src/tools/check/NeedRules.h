#pragma once

#include <optional>
#include <string>

namespace engine {
class Component;
}

namespace check {

// What a component lacks on or below its node to do anything, or nothing: a world root its camera, a tint group its
// sprites, a picture its texture camera and its sprite, a spawner pause its spawner; and above it: a spawn point its
// spawner. The game itself says nothing of these, and would show a stage with a dead part.
std::optional<std::string> NeedProblem(const engine::Component& component);

}  // namespace check
