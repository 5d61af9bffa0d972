/*
 * Counts completions down and acts when none are left to wait for: with PressCount 3, two calls
 * only count and the third acts.
 */
#include "world/stage/triggers/TriggerEvent.h"

#include "engine/base/Fields.h"
#include "framework/Math.h"

namespace actor {

void TriggerEvent::Describe(engine::Fields& f) {
  ActorObject::Describe(f);
  f("WaitSec", WaitSec);
  f("PressCount", PressCount);
}

engine::Task TriggerEvent::Pressed() {
  PressCount = core::Math::Subtract(PressCount, 1);
  if (PressCount > 0) co_return;
  if (WaitSec > 0) co_await engine::Seconds(WaitSec);
  OnPressed();
}

}  // namespace actor
