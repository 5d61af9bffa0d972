#pragma once

#include "world/stage/ActorPlayer.h"
#include "world/stage/triggers/AExchanger.h"

namespace controller {

class CExchanger final : public ActorPlayer<actor::AExchanger> {
 public:
  // Does nothing while a cycle is running.
  void StartExchange();
  // Drops the running cycle, which then trades nothing.
  void EndExchange() { ClearDoings(); }
};

}  // namespace controller
