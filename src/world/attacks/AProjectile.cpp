#include "world/attacks/AProjectile.h"

#include "engine/render/TrailRenderer.h"
#include "framework/EX.h"
#include "world/attacks/CProjectile.h"

namespace actor {

const engine::Registered<AProjectile> registered{"AProjectile"};

// A reused body must not draw a streak from where it last was.
void AProjectile::Restore() {
  ActorObject::Restore();
  for (const auto& trail : trails) trail->Clear();
}

void AProjectile::OnAwake() { trails = GetNode()->GetAllInChildren<engine::TrailRenderer>(engine::Inactive::Include); }

void AProjectile::OnTriggerEnter(engine::Collider& other) {
  auto* projectile = GetController<controller::CProjectile>();
  if (projectile && controller::IsOpposed(*this, other)) projectile->Hit(core::EX::GetController(other));
}

}  // namespace actor
