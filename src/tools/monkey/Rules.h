#pragma once

#include <optional>
#include <string>

// The rules that no input, however wild, may break. Each check answers what it found broken, or nothing.
namespace monkey {

// The pause is held once for each game popup on the stack, each camera focus and a video on screen, and by nothing
// else.
std::optional<std::string> PauseMismatch();
// No item, counter, timer or trigger of the player's record has gone below zero.
std::optional<std::string> NegativeAmount();
// No node of the scene, the world's characters, pickups and camera among them, is at a NaN or an infinity.
std::optional<std::string> NonFinitePosition();
// No pool holds an object twice, or one that is handed out.
std::optional<std::string> PooledTwice();

// The first of them that is broken.
std::optional<std::string> BrokenRule();

}  // namespace monkey
