#pragma once

#include <map>
#include <optional>

#include "engine/base/Handle.h"
#include "tools/driver/FloorGrid.h"

namespace driver {

// Finds the hero's way through the current stage: round walls, clear of traps where it can, and by warp pads.
class WalkMap {
 public:
  // Takes note of a new stage, an opened door or a raised bridge. Call it before asking, while a stage is played.
  void Refresh();

  const FloorGrid& Floor() const { return floor_; }
  // About how far the walk is; nothing when there is no way.
  std::optional<float> Distance(engine::Vec2 from, engine::Vec2 to);
  // The next point to walk straight to. A warp pad stays the answer until it has carried the hero off. With no way
  // there, it is `to` itself.
  engine::Vec2 Waypoint(engine::Vec2 from, engine::Vec2 to);

 private:
  struct Warp {
    int Pad;
    int Landing;
    engine::Vec2 Button;  // where to stand: a pad's button is smaller than the slack of arriving at a cell
  };
  // For each cell, on the way to one goal.
  struct Step {
    float Left;
    int Next;
  };

  const std::vector<Step>& StepsTo(int goal);

  engine::Handle<actor::AStage> stage_;
  uint64_t wallsVersion_ = 0;
  FloorGrid floor_;
  std::vector<Warp> warps_;
  std::map<int, std::vector<Step>> stepsByGoal_;
};

}  // namespace driver
