/*
 * Flies a thrown bomb to a stored aim. Play starts the actor from the controller's current
 * position, so that must be set first; Fire queues the removal and explodes at TargetPos.
 */
#include "world/attacks/CThrow.h"

#include "tables/RowEx.h"
#include "world/attacks/AThrow.h"
#include "world/characters/DDestroy.h"

namespace controller {

CThrow* CThrow::SetUp(core::IController* owner, int id, int level, engine::Vec3 targetPos) {
  SetOwner(owner, id, level);
  TargetPos = targetPos;
  RowThrow = table::RowEx::GetRowThrow(Rows(), id, level);
  return this;
}

void CThrow::Play() {
  ControllerObject::Play();
  if (auto* bomb = GetActor<actor::AThrow>()) bomb->Throw(Position(), TargetPos, RowThrow.DurationFloat());
}

void CThrow::Fire() {
  Doing<doing::DDestroy>();
  ExplodeAt(TargetPos);
}

}  // namespace controller
