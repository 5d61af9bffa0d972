#pragma once

namespace bench {

// Makes the running game, which has not logged in yet, start on an open tiled floor with nothing that interrupts.
void StartInArena();

}  // namespace bench
