#pragma once

namespace driver {
class Driver;
}

namespace monkey {

// After the input has stopped, answers the popups as a player would, and then wants the hero back in the player's
// hands: at full time scale, and walking at its own speed when steered. Throws Broken when that never comes.
void ExpectRecovery(driver::Driver& driver);

}  // namespace monkey
