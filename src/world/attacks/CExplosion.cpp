/*
 * Runs an explosion as a series of pulses, each of which switches the area's collider on for a
 * delay and then off. Hits arrive from the area's collisions in between, and Hitters keeps them to
 * one per victim and pulse. SetUp must come before Play, which starts pulsing with the loaded row.
 */
#include "world/attacks/CExplosion.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "tables/RowEx.h"
#include "world/attacks/AExplosion.h"
#include "world/characters/ACharacter.h"
#include "world/characters/CCharacter.h"

namespace controller {
namespace {

constexpr int kDamageMultiplier = 5;

}  // namespace

CExplosion* CExplosion::SetUp(core::IController* owner, int id, int level) {
  SetOwner(owner, id, level);
  RowExplosion = table::RowEx::GetRowExplosion(Rows(), id, level);
  Hitters.clear();
  return this;
}

void CExplosion::Play() {
  ControllerObject::Play();
  Pulse();
}

void CExplosion::Hit(core::IController* hitter) {
  auto* victim = engine::As<CCharacter>(hitter);
  if (!victim || std::ranges::any_of(Hitters, [hitter](const auto& hit) { return hit == hitter; })) return;
  Hitters.emplace_back(hitter);
  Deliver(victim, victim->GetHitPosition(), kDamageMultiplier);

  auto* body = victim->GetActor<actor::ACharacter>();
  // The damage is already dealt here, so immunity to force spares a victim only the push.
  if (!body || !body->Body || victim->ForceImmune() || RowExplosion.Force <= 0) return;
  const engine::Vec3 away = engine::Normalized(victim->Position() - Position());
  // Earlier motion is wiped out, so that the push alone decides where the victim flies.
  body->Body->SetForce({});
  body->Body->SetVelocity({});
  body->Body->AddImpulse(engine::Vec2(away) * table::Thousandths(RowExplosion.Force));
  body->Damage();
}

// The area is an effect, which goes back to its pool by itself, perhaps before the last pulse.
engine::Task CExplosion::Pulse() {
  const engine::Lease<actor::AExplosion> area = GetActor<actor::AExplosion>();
  for (int pulse = 0; area && pulse < RowExplosion.Loop; ++pulse) {
    area->SetActiveColider(true);
    co_await engine::Seconds(table::Thousandths(RowExplosion.Delay));
    // Forgetting the victims lets the next pulse hit them again: with a Loop of 3, up to three
    // times.
    Hitters.clear();
    if (area) area->SetActiveColider(false);
  }
  if (area) area->Die();
  RestoreSelf();
}

}  // namespace controller
