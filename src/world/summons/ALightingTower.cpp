/*
 * Fires lasers at a steady interval from the first APoint on or below its node, or from its own
 * position if there is none.
 */
#include "world/summons/ALightingTower.h"

#include "engine/base/Fields.h"
#include "world/characters/AModel.h"
#include "world/characters/APoint.h"

namespace actor {

const engine::Registered<ALightingTower> registered{"ALightingTower"};

void ALightingTower::Describe(engine::Fields& f) {
  ASummon::Describe(f);
  f("EmitDelaySec", EmitDelaySec);
}

void ALightingTower::Appear(engine::Callback<> completed) {
  Sec = 0;
  completed();
}

void ALightingTower::Disappear(engine::Callback<> completed) { DieThen(std::move(completed)); }

void ALightingTower::OnAwake() {
  ASummon::OnAwake();
  FirePos = GetNode()->GetInChildren<APoint>();
}

void ALightingTower::Step(float deltatime) {
  // The delay is not counted while the model is busy; a tower without a model is not held back.
  if (Model && !Model->IsIdle()) return;
  if (IsDue(Sec, deltatime, EmitDelaySec)) Summon()->Laser(FirePos ? FirePos->GetPosition() : GetPosition());
}

}  // namespace actor
