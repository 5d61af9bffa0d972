/*
 * Records a full pad ahead of its events, so that a looping pad's reset comes after the save.
 */
#include "world/stage/triggers/ATriggerOnlyPress.h"

namespace actor {
namespace {

const engine::Registered<ATriggerOnlyPress> registered{"ATriggerOnlyPress"};

}  // namespace

void ATriggerOnlyPress::SetComplete(bool completed) {
  if (completed) SaveCompletion();
  AGaugeTrigger::SetComplete(completed);
}

}  // namespace actor
