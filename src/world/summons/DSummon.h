#pragma once

#include "framework/DoingObjectEx.h"
#include "tables/rows/AttackRows.h"

namespace doing {

// Puts one summoned body into the stage, for the character that it is queued on.
class DSummon final : public core::DoingObjectEx {
 public:
  int Id = 0;
  int Level = 0;
  table::RowSummon RowSummon;

  DSummon* SetUp(int id, int level);

 private:
  void OnInit() override;
};

}  // namespace doing
