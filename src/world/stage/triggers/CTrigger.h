#pragma once

#include "world/stage/ActorPlayer.h"
#include "world/stage/triggers/ATrigger.h"

namespace controller {

class CTrigger final : public ActorPlayer<actor::ATrigger> {
 public:
  int GetId() const { return GetActor() ? GetActor()->Id : 0; }
};

}  // namespace controller
