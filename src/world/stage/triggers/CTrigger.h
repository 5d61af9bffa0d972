#pragma once

#include "world/stage/ActorPlayer.h"
#include "world/stage/triggers/ATrigger.h"

namespace controller {

// What the stage gives each trigger, so that the trigger is played and stopped with it.
class CTrigger final : public ActorPlayer<actor::ATrigger> {};

}  // namespace controller
