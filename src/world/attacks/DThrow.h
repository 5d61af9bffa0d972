#pragma once

#include "framework/DoingObjectEx.h"
#include "tables/rows/AttackRows.h"
#include "world/attacks/Aim.h"
#include "world/attacks/Burst.h"

namespace doing {

// Throws bombs from the character that it is queued on. The first goes after one delay.
class DThrow final : public core::DoingObjectEx {
 public:
  int Id = 0;
  int Level = 0;
  table::RowThrow RowThrow;

  DThrow* SetUp(int id, int level);

 private:
  void OnInit() override;
  void OnDoing(float deltatime) override;
  void DoThrow();

  Burst burst_;
  Aim aim_;
};

}  // namespace doing
