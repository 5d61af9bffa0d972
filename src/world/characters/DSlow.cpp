/*
 * Keeps the slow mark on its character until the time runs out or the doing is restored early.
 */
#include "world/characters/DSlow.h"

#include "world/characters/ACharacter.h"

namespace doing {

DSlow* DSlow::SetUp(float slowSec) {
  // Replaces the time left: with 2 seconds to go, a new 5 gives 5, not 7.
  sec = slowSec;
  return this;
}

// Cut short, by a death for one.
void DSlow::Restore() {
  if (!IsFinished) ShowMark(false);
  DoingObjectEx::Restore();
}

void DSlow::OnInit() { ShowMark(true); }

void DSlow::OnDoing(float deltatime) {
  sec -= deltatime;
  if (sec > 0) return;
  ShowMark(false);
  Finish();
}

void DSlow::ShowMark(bool show) const {
  if (auto* actor = GetActor<actor::ACharacter>()) actor->SetSlow(show);
}

}  // namespace doing
