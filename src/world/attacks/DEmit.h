#pragma once

#include "framework/DoingObjectEx.h"
#include "tables/rows/AttackRows.h"
#include "world/attacks/Aim.h"
#include "world/attacks/Burst.h"

namespace doing {

// Fires a burst of shots from the character that it is queued on. The first comes after one delay.
class DEmit final : public core::DoingObjectEx {
 public:
  int Id = 0;  // with Level, the key of each shot's own row, even when a skill replaces the emit row
  int Level = 0;
  table::RowEmit RowEmit;

  DEmit* SetUp(int id, int level);

 private:
  void OnInit() override;
  void OnDoing(float deltatime) override;

  void Do();
  void DoProjectile(controller::CCharacter& caster);
  void DoHit(controller::CCharacter& caster);
  void DoExplosion(controller::CCharacter& caster);
  // Finishes the doing when there is nobody to strike.
  controller::CCharacter* PickTarget(const controller::CCharacter& caster);
  void ShowEffectToward(const controller::CCharacter& caster, engine::Vec3 target) const;

  Burst burst_;
  Aim aim_;
};

}  // namespace doing
