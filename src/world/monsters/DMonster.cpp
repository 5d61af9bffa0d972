/*
 * Gives the monster states their shared steps: pacing decisions, withdrawing from contact,
 * speaking, and handling a body that may be absent.
 */
#include "world/monsters/DMonster.h"

#include "engine/physics/Body.h"
#include "tables/RowEx.h"

namespace doing {

bool DMonster::IsTimeToDecide(float& wait, float deltatime) const {
  wait -= deltatime;
  // A caller may set a longer wait, as a blocked chase does with one second, but a boss ignores
  // it.
  if (wait > 0 && !IsBoss()) return false;
  wait = 0.2f;
  return true;
}

void DMonster::Withdraw() const {
  Monster().Halt();
  MonsterActor().SetActiveColider(false);
}

void DMonster::SetSimulated(bool simulated) const {
  if (engine::Body* body = MonsterActor().GetBody()) body->SetSimulated(simulated);
}

void DMonster::DropForce() const {
  if (engine::Body* body = MonsterActor().GetBody()) body->SetForce({0, 0});
}

void DMonster::Say(table::SpeechType type) const {
  Monster().Speech(table::RowEx::GetRowSpeechBubble(Rows(), type, Monster().RowMonster.Id));
}

}  // namespace doing
