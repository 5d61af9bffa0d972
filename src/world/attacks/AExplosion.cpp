/*
 * Passes each opposing collider that enters or touches the area to the explosion's controller,
 * which decides whether the hit counts.
 */
#include "world/attacks/AExplosion.h"

#include "framework/EX.h"
#include "world/attacks/CExplosion.h"

namespace actor {

const engine::Registered<AExplosion> registered{"AExplosion"};

void AExplosion::OnTriggerEnter(engine::Collider& other) {
  auto* explosion = GetController<controller::CExplosion>();
  if (explosion && controller::IsOpposed(*this, other)) explosion->Hit(core::EX::GetController(other));
}

}  // namespace actor
