#pragma once

#include "tables/rows/AttackRows.h"
#include "world/attacks/CAttackBody.h"

namespace controller {

class IReflect {
 public:
  // `isHit` says that it bounced off a character, not off the edge of the screen.
  virtual void Reflect(engine::Vec3 normal, bool isHit) = 0;

 protected:
  ~IReflect() = default;
};

// A flying shot: what a contact does, and how it bounces.
class CProjectile final : public CAttackBody, public IReflect {
 public:
  table::RowProjectile RowProjectile;  // its HitCount is counted down

  CProjectile* SetUp(core::IController* owner, int id, int level);
  void Play() override;
  void Hit(core::IController* hitter);
  void Reflect(engine::Vec3 normal, bool isHit) override;

 private:
  void CountHit();
  void End();

  bool spent_ = false;  // it leaves at its next step, and must not hit a second body meanwhile
};

}  // namespace controller
