#pragma once

#include <memory>

#include "tables/rows/AttackRows.h"
#include "world/attacks/Burst.h"

namespace doing {

// Fires beams at the characters in range of the one that it is queued on. The first comes at once.
class DLaser final : public core::DoingObject {
 public:
  int Id = 0;
  int Level = 0;
  table::RowLaser RowLaser;
  engine::Vec3 From{0};  // each beam moves it a little toward its target

  DLaser* SetUp(int id, int level, engine::Vec3 from);
  void Doing(float deltatime, core::IController* subject) override;

 private:
  void DoingLaser(core::IController* subject);

  Burst burst_;
  std::shared_ptr<int> chain_;  // the budget of jumps, shared with the beams, which outlast this doing
};

}  // namespace doing
