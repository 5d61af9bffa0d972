#pragma once

#include <random>

#include "game/records/User.h"

namespace monkey {

// A prepared save for that stage with a purse, a level and skills drawn by chance: a rich player reaches the level-ups
// and the shops, a poor one the refusals, and one near the cap the arithmetic at its edge. Sometimes the skill that
// is being learned is done, so that the game offers the next. Needs the content, so make it once the engine runs.
User VariedRecord(int stageId, std::mt19937_64& chance);

}  // namespace monkey
