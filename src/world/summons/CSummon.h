#pragma once

#include "tables/rows/AttackRows.h"
#include "world/characters/CCharacter.h"

namespace controller {

class CMonster;

// A summoned body's life and its attacks, which are all its caster's. It has no health, so nothing can hurt it.
class CSummon final : public CCharacter {
 public:
  engine::Lease<core::IController> Owner;  // the summon ends when this goes back to its pool
  table::RowSummon RowSummon;              // its key is that of everything that the summon fires
  float Time = 0;                          // life left, counted from the end of the body's entrance

  CSummon* SetUp(core::IController* owner, const table::RowSummon& row);
  core::IController* GetOwner() const { return Owner; }
  void Play() override;
  // Ends the life early.
  void Disappear() { Time = 0; }

  void Explosion(engine::Vec3 pos);
  void Projectile(engine::Vec3 pos, engine::Vec3 dir);
  void Laser(engine::Vec3 from);
  using CCharacter::Hit;
  void Hit(core::IController* target, engine::Vec3 pos);
  // A monster on the hero's side; null when its row or template is missing.
  CMonster* Spawn(engine::Vec3 pos);

 private:
  engine::Task Live();
};

}  // namespace controller
