/*
 * Adds volleys to the spinning body: the points below its node are gathered once on awakening, and
 * after a turn each of them fires a beam if the delay has passed.
 */
#include "world/summons/ASpinLighting.h"

#include "engine/base/Fields.h"
#include "world/characters/APoint.h"

namespace actor {

const engine::Registered<ASpinLighting> registered{"ASpinLighting"};

void ASpinLighting::Describe(engine::Fields& f) {
  ASpinBall::Describe(f);
  f("EmitDelaySec", EmitDelaySec);
}

void ASpinLighting::Appear(engine::Callback<> completed) {
  // Cleared first, because the base calls `completed` before it returns.
  Sec = 0;
  ASpinBall::Appear(std::move(completed));
}

void ASpinLighting::OnAwake() {
  ASpinBall::OnAwake();
  FirePos = GetNode()->GetAllInChildren<APoint>();
}

void ASpinLighting::OnUpdate(float deltatime) {
  if (!IsDue(Sec, deltatime, EmitDelaySec)) return;
  for (const auto& point : FirePos) Summon()->Laser(point->GetPosition());
}

}  // namespace actor
