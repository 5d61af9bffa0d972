#pragma once

#include "tables/rows/StageRows.h"
#include "world/characters/CCharacter.h"
#include "world/characters/IStats.h"

namespace controller {

// A monster of either side: the hero's summoned allies are monsters too.
class CMonster : public CCharacter, public IStats {
 public:
  engine::Callback<> OnBackHome;
  table::RowMonster RowMonster;
  engine::Vec3 StartPos{0};     // home
  float MaxDistance = 5;        // how far from home it may chase
  int AttackPowerBonus = 1000;  // per mille
  float SearchPlayerAt = 0;     // the real time at which it next looks whether the hero is near
  int BonusMoveSpeed = 0;

  CMonster* SetUp(const table::RowMonster& row, engine::Vec3 startPos, float maxDistance);
  CMonster* SetAttackPowerBonus(int bonus);

  const table::RowMonster& GetRow() const { return RowMonster; }
  engine::Vec3 GetPatrolPos() const;
  bool CanChase() const { return engine::Distance(StartPos, Position()) < MaxDistance; }
  // Puts it at home with full health.
  void BackHome();
  // Rolls a drop table with the hero's luck, and scatters the pickups where the monster stands.
  void Drop(int dropId, bool autoAbserb);

  void UpdateStats() override {}
  int GetAttackPower() const override { return core::Math::MulDiv(RowMonster.Attack, AttackPowerBonus, 1000); }
  int GetMoveSpeed() const override { return Slowed(core::Math::Add(RowMonster.Speed, BonusMoveSpeed)); }
  int GetAttackSpeed() const override { return Slowed(1000); }
  int GetAttackRange() const override { return 1000; }
  int GetMaxHealth() const override { return RowMonster.Health; }
  int GetHealthRecovery() const override { return 0; }
  int GetLucky() const override { return 0; }

  bool StunImmune() const override { return RowMonster.StunImmune; }
  bool ForceImmune() const override { return RowMonster.ForceImmune; }
  bool SlowImmune() const override { return RowMonster.SlowImmune; }

  void Init() override;
  void Play() override;
  void Update(float deltatime) override;
  bool Hit(core::IController* attacker, const controller::Hit& hit) override;
  void Die(core::IController* killer) override;

 private:
  int Slowed(int speed) const;

  bool died_ = false;
};

// Thinks in every frame, heals when left alone, and has the camera come to see it die.
class CBoss final : public CMonster {};

}  // namespace controller
