/*
 * Builds one projectile in OnInit from the row that SetUp fetched. The actor gets its side, scale
 * and rotation, then a controller is bound to it, placed, given its velocity and played last.
 */
#include "world/attacks/DProjectile.h"

#include "world/attacks/AProjectile.h"
#include "world/attacks/CProjectile.h"
#include "world/attacks/ReplacedRow.h"

namespace doing {

DProjectile* DProjectile::SetUp(int id, int level, engine::Vec3 pos, engine::Vec3 dir) {
  Id = id;
  Level = level;
  Position = pos;
  Direction = dir;
  RowProjectile = ReplacedRow(id, level, table::SkillType::ChangeProjectile, table::RowEx::GetRowProjectile,
                              table::RowEx::GetRowChangeProjectile);
  return this;
}

void DProjectile::OnInit() {
  Finish();
  auto* body = AssetFactory()->Alloc<actor::AProjectile>(RowProjectile.Path);
  if (!body) return;
  controller::JoinSideOf(*Controller, *body);
  body->SetScale(RowProjectile.ScaleFloat());
  // Direction (0, 1) is a heading of 90 degrees, which a rotating row turns into 180.
  const float heading = std::atan2(Direction.y, Direction.x) / engine::kRadiansPerDegree;
  body->GetNode()->SetLocalRotation(RowProjectile.Rotate ? heading + 90 : 0);

  // CProjectile looks its row up again by this key, so passing Id and Level would bring back the
  // row that was replaced.
  auto* projectile =
      Factory()->Alloc<controller::CProjectile>()->SetUp(Controller, RowProjectile.Id, RowProjectile.Level);
  projectile->Bind(body);
  projectile->SetPosition(Position);
  projectile->SetVelocity(Direction * RowProjectile.SpeedFloat());
  projectile->Play();
}

}  // namespace doing
