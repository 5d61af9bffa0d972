#pragma once

namespace engine {

class Engine;

// From now on SIGINT and SIGTERM ask the run loop to quit, even one that has not started yet.
void CatchQuitSignals();

// Plays in the open window on the real clock, one frame for each refresh of the display and none while minimised, until
// the game is asked to quit. Sends the quit notice before it returns.
void RunLoop(Engine& engine);

}  // namespace engine
