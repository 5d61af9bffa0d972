/*
 * Fires a burst by a character's emit row. Burst calls Do for a shot, and Do launches a
 * projectile, strikes directly or sets off an explosion, as EmitType says. Projectiles take their
 * heading from aim_, which lasts through the burst, while the other two pick a character and end
 * the doing if there is none. SetUp must run before OnInit, which reads the repeat count from the
 * row.
 */
#include "world/attacks/DEmit.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "world/attacks/DExposion.h"
#include "world/attacks/DProjectile.h"
#include "world/attacks/ReplacedRow.h"
#include "world/characters/AEffect.h"
#include "world/characters/CCharacter.h"

namespace doing {

using controller::CCharacter;
using table::Direction;

DEmit* DEmit::SetUp(int id, int level) {
  Id = id;
  Level = level;
  RowEmit =
      ReplacedRow(id, level, table::SkillType::ChangeEmit, table::RowEx::GetRowEmit, table::RowEx::GetRowChangeEmit);
  return this;
}

void DEmit::OnInit() {
  // The clock starts at 0, so a full delay passes before the first shot; DLaser starts it with a
  // whole delay and fires at once.
  burst_.Start(RowEmit.Repeat, 0);
  aim_ = {};
}

void DEmit::OnDoing(float deltatime) {
  burst_.Step(*this, RowEmit, deltatime, [this] { Do(); });
}

void DEmit::Do() {
  CCharacter* caster = GetController<CCharacter>();
  // Without a character there is nothing to aim from, so the rest of the burst is dropped.
  if (!caster) return Finish();
  if (RowEmit.EmitType == table::EmitType::Projectile)
    DoProjectile(*caster);
  else if (RowEmit.EmitType == table::EmitType::Hit)
    DoHit(*caster);
  else if (RowEmit.EmitType == table::EmitType::Explosion)
    DoExplosion(*caster);
}

void DEmit::DoProjectile(CCharacter& caster) {
  engine::Vec3 direction = aim_.Next(RowEmit.Direction, caster, RowEmit.Repeat).Direction;
  // A row that aims nowhere still fires from the caster, heading +x, rather than from the world's origin.
  engine::Vec3 start = caster.GetHitPosition();
  if (RowEmit.Direction != Direction::None && RowEmit.Direction != Direction::Self) start += direction * 0.5f;
  if (Aim::IsAimed(RowEmit.Direction) && RowEmit.MultiShot())
    start += engine::Vec3(engine::Vec2(Aim::Scatter()), 0) * 0.5f;
  // An Angle of 30 gives half 15 and a random turn with the bounds -15 and 14. An Angle of 0 or 1
  // gives half 0 and no turn.
  if (const int half = RowEmit.Angle / 2; half > 0)
    direction = engine::Rotated(direction, static_cast<float>(engine::Random::Int(-half, half - 1)));

  // DProjectile multiplies this direction by the speed, so a longer vector would make a faster
  // shot.
  Doing<DProjectile>()->SetUp(Id, Level, start, engine::Normalized(direction));
  actor::AEffect::Show(RowEmit.EmitEffect, start);
}

void DEmit::DoHit(CCharacter& caster) {
  CCharacter* target = PickTarget(caster);
  if (!target) return;
  const engine::Vec3 at = target->GetHitPosition();
  caster.TakeHit(target, {Id, Level, at, 1});
  ShowEffectToward(caster, at);
}

void DEmit::DoExplosion(CCharacter& caster) {
  // Self is settled here because PickTarget knows only Random and Near.
  CCharacter* target = RowEmit.Direction == Direction::Self ? &caster : PickTarget(caster);
  if (!target) return;
  ShowEffectToward(caster, target->GetHitPosition());
  Doing<DExposion>()->SetUp(Id, Level, target->GetHitPosition());
}

// Any other direction is logged and then ends the burst, just as an empty range does.
CCharacter* DEmit::PickTarget(const CCharacter& caster) {
  CCharacter* target = nullptr;
  if (RowEmit.Direction == Direction::Random)
    target = RandomNear(&caster);
  else if (RowEmit.Direction == Direction::Near)
    target = NearestTo(&caster);
  else
    engine::Log::Error("Unknown Emit Hit {}", engine::EnumName(RowEmit.Direction));
  if (!target) Finish();
  return target;
}

void DEmit::ShowEffectToward(const CCharacter& caster, engine::Vec3 target) const {
  actor::AEffect::Show(RowEmit.EmitEffect,
                       caster.GetHitPosition() + engine::Normalized(target - caster.Position()) * 0.1f);
}

}  // namespace doing
