/*
 * Lays a grid over a stage and marks each cell by what the hero's body would touch there: walls
 * block, spikes and saw tracks trap. The walls set the extent, the inner cells start clear, and
 * Mark then raises them to the worst ground found. Outside the grid, At answers Blocked, so the
 * searches need no bounds checks. A grid doesn't follow later changes; comparing WallsVersion
 * tells when to build a new one.
 */
#include "tools/driver/FloorGrid.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "world/stage/AStage.h"
#include "world/stage/traps/ATrapSawPath.h"
#include "world/stage/traps/ATrapSpike.h"

namespace driver {
namespace {

using engine::Collider;
using engine::Inactive;
using engine::Shape;
using engine::Vec2;

constexpr float kSawReach = 0.35f;
constexpr float kElbowRoom = 0.05f;

template <class Visit>
void ForEachWall(const actor::AStage& stage, Visit visit) {
  const int layer = engine::Layers::Find("Wall").value_or(-1);
  stage.GetNode()->ForEachInChildren<Collider>(Inactive::Skip, [&](Collider& collider) {
    if (collider.IsOn() && !collider.IsTrigger && collider.GetNode()->Layer == layer) visit(collider);
  });
}

}  // namespace

FloorGrid::FloorGrid(const actor::AStage& stage, const Shape& body) {
  // The start point keeps the extent valid for a stage without walls.
  engine::Bounds extent{Vec2(stage.GetPlayerStartPoint()), Vec2(stage.GetPlayerStartPoint())};
  ForEachWall(stage, [&](Collider& wall) { extent.Include(wall.GetBounds()); });
  origin_ = extent.Min;
  // A width of 10 gives 10 / 0.25 + 1 = 41 columns. The far edge falls at index 40, which would be
  // past the end without the extra one.
  columns_ = static_cast<int>((extent.Max.x - origin_.x) / kCellSize) + 1;
  rows_ = static_cast<int>((extent.Max.y - origin_.y) / kCellSize) + 1;

  // The rim stays blocked, so that a cell's neighbours never wrap round to another row.
  cells_.assign(static_cast<size_t>(columns_) * rows_, Ground::Blocked);
  for (int row = 1; row < rows_ - 1; ++row)
    for (int column = 1; column < columns_ - 1; ++column) cells_[row * columns_ + column] = Ground::Clear;

  const auto mark = [&](Collider& collider, Ground ground) {
    for (const Shape& shape : collider.Shapes()) Mark(shape, body, ground);
  };
  ForEachWall(stage, [&](Collider& wall) { mark(wall, Ground::Blocked); });
  stage.GetNode()->ForEachInChildren<actor::ATrapSpike>(Inactive::Skip, [&](actor::ATrapSpike& spikes) {
    if (auto* area = spikes.GetNode()->Get<Collider>()) mark(*area, Ground::Trapped);
  });
  stage.GetNode()->ForEachInChildren<actor::ATrapNode>(Inactive::Skip, [&](actor::ATrapNode& stop) {
    // Each stop marks the stretch to its Next, so a stop without one adds nothing.
    if (!stop.Next) return;
    const Vec2 from{stop.GetNode()->Position()}, to{stop.Next->GetNode()->Position()};
    Mark(Shape::Segment(from, to, kSawReach), body, Ground::Trapped);
  });
}

uint64_t FloorGrid::WallsVersion(const actor::AStage& stage) {
  uint64_t version = 0;
  // The factor makes the order count: spells of 1 and 2 give 33, 2 and 1 give 63. Walls that are
  // off are not visited, so switching one changes the sum.
  ForEachWall(stage, [&](const Collider& wall) { version = version * 31 + wall.Spell(); });
  return version;
}

void FloorGrid::Mark(const Shape& shape, const Shape& body, Ground ground) {
  // Bounds the cell centres worth testing: moved back by the body's offset, then grown by its
  // radius and one cell, which is more than kElbowRoom.
  const engine::Bounds around = shape.GetBounds().Moved(-body.Points[0]).Grown(body.Radius + kCellSize);
  const Vec2 low = (around.Min - origin_) / kCellSize, high = (around.Max - origin_) / kCellSize;
  // Clamped, since a shape may reach beyond the grid.
  for (int row = std::max(0, static_cast<int>(low.y)); row <= std::min(rows_ - 1, static_cast<int>(high.y)); ++row) {
    for (int column = std::max(0, static_cast<int>(low.x)); column <= std::min(columns_ - 1, static_cast<int>(high.x));
         ++column) {
      const int cell = row * columns_ + column;
      // The body is tried as a circle at the cell's centre. Ground runs from Clear to Blocked, so
      // max never turns a wall into a trap and the order of marking doesn't matter.
      if (shape.Touches(Shape::Circle(CenterOf(cell) + body.Points[0], body.Radius), kElbowRoom))
        cells_[cell] = std::max(cells_[cell], ground);
    }
  }
}

Vec2 FloorGrid::CenterOf(int cell) const {
  // With 41 columns, cell 45 is column 4 of row 1, and its centre lies (1.125, 0.375) from the
  // origin.
  return origin_ + (Vec2(cell % columns_, cell / columns_) + 0.5f) * kCellSize;
}

int FloorGrid::CellAt(Vec2 point) const {
  const Vec2 at = (point - origin_) / kCellSize;
  // Tested before the cast, which would turn -0.5 into 0 and let an outside point in.
  const bool inside = at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(columns_) && at.y < static_cast<float>(rows_);
  return inside ? static_cast<int>(at.y) * columns_ + static_cast<int>(at.x) : kNoCell;
}

int FloorGrid::OpenCellNear(Vec2 point) const {
  constexpr int kReach = 8;
  // Trapped ground counts as open here.
  if (At(point) != Ground::Blocked) return CellAt(point);
  int nearest = kNoCell;
  for (int y = -kReach; y <= kReach; ++y) {
    for (int x = -kReach; x <= kReach; ++x) {
      // Covers 8 cells, or two units, each way along both axes. Points off the grid give kNoCell,
      // which At calls Blocked.
      const int cell = CellAt(point + Vec2(x, y) * kCellSize);
      if (At(cell) == Ground::Blocked) continue;
      if (nearest == kNoCell || engine::Length(CenterOf(cell) - point) < engine::Length(CenterOf(nearest) - point))
        nearest = cell;
    }
  }
  return nearest;
}

FloorGrid::Ground FloorGrid::Along(Vec2 from, Vec2 to) const {
  // A way of 1 unit takes 5 steps of 0.2, so samples stay less than a cell apart. The added one
  // also avoids a division by zero when both ends are the same.
  const int steps = static_cast<int>(engine::Length(to - from) / kCellSize) + 1;
  Ground worst = Ground::Clear;
  for (int step = 1; step <= steps; ++step)
    worst = std::max(worst, At(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps))));
  return worst;
}

}  // namespace driver
