#pragma once

#include <vector>

#include "tables/rows/AttackRows.h"
#include "world/attacks/CAttackBody.h"

namespace controller {

// Hits each opposing character in its area once a pulse, five times as hard as a plain hit.
class CExplosion final : public CAttackBody {
 public:
  table::RowExplosion RowExplosion;
  std::vector<engine::Handle<core::IController>> Hitters;  // those hit in this pulse

  CExplosion* SetUp(core::IController* owner, int id, int level);
  void Play() override;
  void Hit(core::IController* hitter);

 private:
  engine::Task Pulse();
};

}  // namespace controller
