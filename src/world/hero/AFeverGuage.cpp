/*
 * Lights at most one step, the one for the highest threshold passed.
 */
#include "world/hero/AFeverGuage.h"

#include "engine/base/Fields.h"

namespace actor {

const engine::Registered<AFeverGuage> registered{"AFeverGuage"};

void AFeverGuage::Describe(engine::Fields& f) {
  ActorObject::Describe(f);
  f("Steps", Steps);
}

AFeverGuage* AFeverGuage::SetGuage(float guage) {
  // The bounds are exclusive: 0.6 gives index 1, while exactly 0.25 gives -1 and shows none.
  const int shown = guage > 0.75f ? 2 : guage > 0.5f ? 1 : guage > 0.25f ? 0 : -1;
  int index = 0;
  for (engine::Node* step : Steps)
    if (const bool isShown = index++ == shown; step) step->SetActive(isShown);
  return this;
}

}  // namespace actor
