/*
 * Saves a completion before the base class handles it, because a looping trigger may reset the
 * record within that call.
 */
#include "world/stage/triggers/ATriggerCustom.h"

namespace actor {
namespace {

const engine::Registered<ATriggerCustom> registered{"ATriggerCustom"};

}  // namespace

void ATriggerCustom::SetComplete(bool completed) {
  if (completed) SaveCompletion();
  ATrigger::SetComplete(completed);
}

}  // namespace actor
