/*
 * Ties the columns of the attack rows to their fields. Each Describe starts with
 * LevelRow::Describe, which supplies the Id and Level that form the key, so rows of different
 * types that work together are found by the same pair.
 */
#include "tables/rows/AttackRows.h"

namespace table {

void RowEmit::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  // A Delay of 200 gives a DelaySec of 0.2. With a Delay of 0 and a Repeat of 3, MultiShot is
  // true.
  f("Delay", Delay);
  f("Repeat", Repeat);
  f("Direction", Direction);
  f("Angle", Angle);
  f("EmitType", EmitType);
  f("EmitEffect", EmitEffect, engine::Refers::Template);
}

void RowProjectile::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  f("Path", Path, engine::Refers::Template);
  // Stored per mille: 1500 becomes 1.5 in ScaleFloat.
  f("Scale", Scale);
  f("Speed", Speed);
  f("LifeTime", LifeTime);
  f("HitCount", HitCount);
  f("ProjectileType", ProjectileType);
  f("HitType", HitType);
  f("Rotate", Rotate);
}

void RowExplosion::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  f("Force", Force);
  f("Scale", Scale);
  f("Delay", Delay);
  f("Loop", Loop);
  f("CameraShake", CameraShake);
  f("Path", Path, engine::Refers::Template);
}

void RowHit::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  f("Damage", Damage);
  f("Path", Path, engine::Refers::Template);
  f("Scale", Scale);
  f("Stun", Stun);
  // Stays in per mille, as the row converts only Scale, Stun and Slow.
  f("Force", Force);
  f("Slow", Slow);
  f("FeverUp", FeverUp);
}

void RowLaser::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  f("Path", Path, engine::Refers::Template);
  f("Effect", Effect, engine::Refers::Template);
  f("Delay", Delay);
  f("Repeat", Repeat);
  f("Chain", Chain);
  // A LaserTarget, unlike the Direction of emit and throw rows.
  f("Direction", Direction);
}

void RowThrow::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  f("Delay", Delay);
  f("Repeat", Repeat);
  f("Direction", Direction);
  f("MinDistance", MinDistance);
  f("MaxDistance", MaxDistance);
  f("Duration", Duration);
  f("Scale", Scale);
  f("Path", Path, engine::Refers::Template);
}

void RowSummon::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  // Milliseconds: 5000 gives a LifeSec of 5.
  f("Life", Life);
  f("Path", Path, engine::Refers::Template);
}

}  // namespace table
