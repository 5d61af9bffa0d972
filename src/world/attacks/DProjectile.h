#pragma once

#include "framework/DoingObjectEx.h"
#include "tables/rows/AttackRows.h"

namespace doing {

// Puts one projectile into the world, for the controller that it is queued on.
class DProjectile final : public core::DoingObjectEx {
 public:
  table::RowProjectile RowProjectile;  // a replacing row brings its own key, and so its own hit
  int Id = 0;
  int Level = 0;
  engine::Vec3 Position{0};
  engine::Vec3 Direction{1, 0, 0};

  // `dir` is 1 long, or zero.
  DProjectile* SetUp(int id, int level, engine::Vec3 pos, engine::Vec3 dir);

 private:
  void OnInit() override;
};

}  // namespace doing
