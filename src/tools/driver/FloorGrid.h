#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Shape.h"

namespace actor {
class AStage;
}

namespace driver {

// Where in a stage the hero can stand, as its walls, doors and bridges are now, and where traps strike.
class FloorGrid {
 public:
  static constexpr float kCellSize = 0.25f;
  static constexpr int kNoCell = -1;
  enum class Ground : uint8_t { Clear, Trapped, Blocked };

  FloorGrid() = default;
  // `body` is the hero's outline when it stands at the origin.
  FloorGrid(const actor::AStage& stage, const engine::Shape& body);

  // Changes whenever a wall of the stage is switched on or off.
  static uint64_t WallsVersion(const actor::AStage& stage);

  int CellCount() const { return static_cast<int>(cells_.size()); }
  int Columns() const { return columns_; }
  engine::Vec2 CenterOf(int cell) const;
  Ground At(int cell) const { return cell >= 0 && cell < CellCount() ? cells_[cell] : Ground::Blocked; }
  Ground At(engine::Vec2 point) const { return At(CellAt(point)); }
  // The nearest cell that isn't blocked, within two units.
  int OpenCellNear(engine::Vec2 point) const;
  // The worst ground on the way, not counting where it starts.
  Ground Along(engine::Vec2 from, engine::Vec2 to) const;

 private:
  int CellAt(engine::Vec2 point) const;
  void Mark(const engine::Shape& shape, const engine::Shape& body, Ground ground);

  engine::Vec2 origin_{0};
  int columns_ = 0;
  int rows_ = 0;
  std::vector<Ground> cells_;
};

}  // namespace driver
