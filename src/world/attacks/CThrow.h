#pragma once

#include "tables/rows/AttackRows.h"
#include "world/attacks/CAttackBody.h"

namespace controller {

// A bomb in flight. It explodes where it was aimed, whatever has become of the target.
class CThrow final : public CAttackBody {
 public:
  engine::Vec3 TargetPos{0};
  table::RowThrow RowThrow;

  CThrow* SetUp(core::IController* owner, int id, int level, engine::Vec3 targetPos);
  void Play() override;
  // The landing.
  void Fire();
};

}  // namespace controller
