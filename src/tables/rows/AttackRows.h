#pragma once

#include "tables/Row.h"

namespace table {

// A burst of shots. Each is the projectile, hit or explosion row with the same key.
struct RowEmit : LevelRow {
  int Delay = 0;   // ms between shots
  int Repeat = 0;  // number of shots
  table::Direction Direction{};
  int Angle = 0;  // spread in degrees
  table::EmitType EmitType{};
  RowString EmitEffect;  // shown at each shot

  float DelaySec() const { return Thousandths(Delay); }
  bool MultiShot() const { return Delay == 0 && Repeat > 1; }
  void Describe(engine::Fields& f);
};

// A flying body. It delivers the hit row, and sets off the explosion row, with the same key.
struct RowProjectile : LevelRow {
  RowString Path;
  int Scale = 0;     // per mille
  int Speed = 0;     // per mille of a unit a second
  int LifeTime = 0;  // ms
  int HitCount = 0;  // the contact at which a body of type Hit ends
  table::ProjectileType ProjectileType{};
  table::HitType HitType{};
  bool Rotate = false;  // turn the body along its flight

  float SpeedFloat() const { return Thousandths(Speed); }
  float ScaleFloat() const { return Thousandths(Scale); }
  float LifeTimeSec() const { return Thousandths(LifeTime); }
  void Describe(engine::Fields& f);
};

// An area that hits what is inside it, in pulses.
struct RowExplosion : LevelRow {
  int Force = 0;        // knock-back
  int Scale = 0;        // per mille
  int Delay = 0;        // ms that each pulse stays open
  int Loop = 0;         // number of pulses
  int CameraShake = 0;  // per mille
  RowString Path;

  float ScaleFloat() const { return Thousandths(Scale); }
  float CameraShakeFloat() const { return Thousandths(CameraShake); }
  void Describe(engine::Fields& f);
};

// One blow.
struct RowHit : LevelRow {
  int Damage = 0;   // before the multiplier and the attack power
  RowString Path;   // shown where it lands
  int Scale = 0;    // of that effect, per mille
  int Stun = 0;     // ms
  int Force = 0;    // knock-back, per mille
  int Slow = 0;     // ms
  int FeverUp = 0;  // gauge points for the hero who deals it

  bool IsValid() const { return Id > 0; }
  float ScaleFloat() const { return Thousandths(Scale); }
  float StunSec() const { return Thousandths(Stun); }
  float SlowSec() const { return Thousandths(Slow); }
  void Describe(engine::Fields& f);
};

// A beam.
struct RowLaser : LevelRow {
  RowString Path;
  RowString Effect;  // shown where it starts
  int Delay = 0;     // ms between beams
  int Repeat = 0;    // number of beams
  int Chain = 0;     // one more than the jumps that its beams make in all
  LaserTarget Direction{};

  float DelaySec() const { return static_cast<float>(Delay) / 1000; }
  bool MultiShot() const { return Delay == 0 && Repeat > 1; }
  void Describe(engine::Fields& f);
};

// A body thrown in an arc. It sets off the explosion row with the same key.
struct RowThrow : LevelRow {
  int Delay = 0;   // ms between throws
  int Repeat = 0;  // number of throws
  table::Direction Direction{};
  int MinDistance = 0;  // per mille of a unit
  int MaxDistance = 0;  // likewise, and included
  int Duration = 0;     // ms of flight
  int Scale = 0;        // per mille
  RowString Path;

  float DelaySec() const { return Thousandths(Delay); }
  bool MultiShot() const { return Delay == 0 && Repeat > 1; }
  float ScaleFloat() const { return Thousandths(Scale); }
  float DurationFloat() const { return Thousandths(Duration); }
  void Describe(engine::Fields& f);
};

// A summoned body. Whatever it fires has the same key.
struct RowSummon : LevelRow {
  int Life = 0;  // ms
  RowString Path;

  float LifeSec() const { return Thousandths(Life); }
  void Describe(engine::Fields& f);
};

}  // namespace table
