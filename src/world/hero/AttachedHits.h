#pragma once

#include "world/characters/CCharacter.h"

namespace controller {

// Sets off the follow-up hits and explosions that the player's skills attach to a hit of the hero's.
void DeliverAttachedHits(CCharacter& hero, core::IController* defencer, const Hit& hit);

}  // namespace controller
