/*
 * Holds what the traps share: their settings, the model found among their children, and the step
 * from a touch to a hit, which goes through the controller and does nothing without one.
 */
#include "world/stage/traps/ATrap.h"

#include "engine/base/Fields.h"
#include "world/characters/AModel.h"
#include "world/stage/traps/CTrap.h"

namespace actor {

void ATrap::Describe(engine::Fields& f) {
  ActorObject::Describe(f);
  f("Id", Id);
  f("Level", Level);
  f("StartWait", StartWait);
  f("AttackSpeed", AttackSpeed);
}

void ATrap::OnAwake() { Model = GetNode()->GetInChildren<AModel>(); }

controller::CTrap* ATrap::GetController() const { return ActorObject::GetController<controller::CTrap>(); }

void ATrap::Hurt(core::IController* target, engine::Vec3 position) const {
  if (controller::CTrap* trap = GetController()) trap->Hit(target, position);
}

}  // namespace actor
