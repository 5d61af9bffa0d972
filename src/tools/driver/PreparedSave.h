#pragma once

#include <optional>

#include "game/records/User.h"

// Saves for a run to start from. They go into the running engine's preferences, so make them before the login.
namespace driver {

// A player in that stage with the starting skill and nothing that interrupts: a learning of ten days keeps the skill
// offer away. The game grants the first level and the default costume when it finds them missing.
User SettledRecord(int stageId = Stage::kFirstId);

void StoreRecord(const User& user);
// What the last save holds; nothing when there is none.
std::optional<User> StoredRecord();

}  // namespace driver
