#pragma once

#include "game/records/ContentWarapper.h"
#include "tables/rows/ProgressRows.h"

namespace ui {

// What the player's record holds of the videos watched toward costumes.
class CostumeDonations {
 public:
  static int Count(int costumeId);
  // Invalid for a costume that videos don't win.
  static table::RowCost Price(int costumeId);
  // The wait between videos, which all costumes share.
  static ContentWarapper Cooldown();
  static bool IsCoolingDown() { return Cooldown().IsValid() && !Cooldown().IsFinish(); }

  // Counts a video and starts the wait. True when that has won the costume.
  static bool Add(int costumeId);
};

}  // namespace ui
