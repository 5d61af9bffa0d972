/*
 * Flies one shot by its row. Play attaches the lifetime, and screen bouncing for Reflect and Ball;
 * Hit delivers the contact, then explodes, counts down or bounces. The row is this shot's own
 * copy, so its HitCount serves as the hits that remain.
 */
#include "world/attacks/CProjectile.h"

#include "tables/RowEx.h"
#include "world/attacks/DLifeTime.h"
#include "world/attacks/DScreenReflect.h"
#include "world/characters/DDestroy.h"

namespace controller {

using table::HitType;
using table::ProjectileType;

CProjectile* CProjectile::SetUp(core::IController* owner, int id, int level) {
  SetOwner(owner, id, level);
  RowProjectile = table::RowEx::GetRowProjectile(Rows(), id, level);
  // A reused projectile may still be marked from its last flight, and Hit would then ignore every
  // contact.
  spent_ = false;
  return this;
}

void CProjectile::Play() {
  ControllerObject::Play();
  if (RowProjectile.ProjectileType == ProjectileType::Reflect || RowProjectile.ProjectileType == ProjectileType::Ball)
    Doing<doing::DScreenReflect>();
  Doing<doing::DLifeTime>()->SetLifeSec(RowProjectile.LifeTimeSec());
}

void CProjectile::Hit(core::IController* hitter) {
  if (spent_) return;
  Deliver(hitter, Position());
  if (RowProjectile.HitType == HitType::Explosion) {
    ExplodeAt(Position());
    End();
  } else if (RowProjectile.HitType == HitType::Hit) {
    if (RowProjectile.ProjectileType != ProjectileType::Ball)
      CountHit();
    else if (hitter)
      Reflect(hitter->LookAt, true);
  }
}

void CProjectile::Reflect(engine::Vec3 normal, bool isHit) {
  if (RowProjectile.HitType != HitType::Hit) return;
  // An edge costs no hit, but a shot with none left ends there.
  if (isHit)
    CountHit();
  else if (RowProjectile.HitCount <= 0)
    End();
  // The normal must be 1 long. At the left edge, normal (1, 0) turns velocity (-3, 1) into (3, 1).
  const engine::Vec2 velocity(Velocity()), mirror(normal);
  SetVelocity({velocity - 2 * engine::Dot(mirror, velocity) * mirror, 0});
}

void CProjectile::CountHit() {
  RowProjectile.HitCount = core::Math::Subtract(RowProjectile.HitCount, 1);
  if (RowProjectile.HitCount <= 0) End();
}

void CProjectile::End() {
  if (!std::exchange(spent_, true)) Doing<doing::DDestroy>();
}

}  // namespace controller
