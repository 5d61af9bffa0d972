/*
 * Plans walks over a grid of floor cells by searching outward from the goal, so one search answers
 * for every starting cell. Refresh rebuilds the grid and the warp links when the stage or its
 * walls change; Distance and Waypoint then read the cached search for their goal, and both depend
 * on Refresh having run.
 */
#include "tools/driver/WalkMap.h"

#include <limits>
#include <queue>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "world/characters/APoint.h"
#include "world/hero/CPlayer.h"
#include "world/stage/AStage.h"
#include "world/stage/CStage.h"
#include "world/stage/StageAccess.h"
#include "world/stage/triggers/ATrigger.h"
#include "world/stage/triggers/TriggerEvents.h"

namespace driver {
namespace {

using engine::Vec2;
using Ground = FloorGrid::Ground;

constexpr float kNoWay = std::numeric_limits<float>::infinity();
// In units of plain walking.
constexpr float kWarpCost = 6;
// A trapped cell weighs as much as four clear ones, so a detour through three clear cells beats
// crossing one trap.
constexpr float kTrapCostFactor = 4;
constexpr size_t kGoalsRemembered = 64;

// The bounds are taken relative to the hero's position, which keeps the collider's offset in the
// circle's centre. The radius is half the width; the height only affects the centre.
engine::Shape HeroOutline() {
  const engine::Node* hero = controller::CPlayer::Current->GetActor<core::ActorObject>()->GetNode();
  const engine::Bounds bounds = hero->Get<engine::Collider>()->GetBounds().Moved(-Vec2(hero->Position()));
  return engine::Shape::Circle((bounds.Min + bounds.Max) / 2.0f, (bounds.Max.x - bounds.Min.x) / 2);
}

}  // namespace

void WalkMap::Refresh() {
  actor::AStage* stage = stage::Current()->AStage;
  const uint64_t version = FloorGrid::WallsVersion(*stage);
  if (stage == stage_.Get() && version == wallsVersion_) return;
  stage_ = stage;
  wallsVersion_ = version;
  floor_ = FloorGrid{*stage, HeroOutline()};
  // The cached searches hold costs and cell numbers of the old grid, so they go with it.
  stepsByGoal_.clear();

  warps_.clear();
  for (const actor::ATrigger* pad : stage->GetTriggers()) {
    for (actor::TriggerEvent* event : pad->TriggerEvents) {
      const auto* warp = engine::As<actor::ATriggerEventWarp>(event);
      if (!warp || !warp->WarpPoint) continue;
      const Vec2 button(pad->GetNode()->Position());
      const Warp link{floor_.OpenCellNear(button), floor_.OpenCellNear(Vec2(warp->WarpPoint->GetNode()->Position())),
                      button};
      if (link.Pad != FloorGrid::kNoCell) warps_.push_back(link);
    }
  }
}

// Spreads outward from the goal, cheapest first.
const std::vector<WalkMap::Step>& WalkMap::StepsTo(int goal) {
  if (const auto known = stepsByGoal_.find(goal); known != stepsByGoal_.end()) return known->second;
  // Dropping the whole cache ends every reference handed out before, so don't hold one across a
  // call for another goal.
  if (stepsByGoal_.size() >= kGoalsRemembered) stepsByGoal_.clear();
  std::vector<Step>& steps = stepsByGoal_[goal];
  steps.assign(floor_.CellCount(), {kNoWay, FloorGrid::kNoCell});

  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  const auto offer = [&](int cell, Step step) {
    // Ties are refused too, so a cell offering itself, or a loop of warps, adds nothing to the
    // frontier.
    if (step.Left >= steps[cell].Left) return;
    steps[cell] = step;
    frontier.emplace(step.Left, cell);
  };
  const auto isOpen = [&](int cell) { return floor_.At(cell) != Ground::Blocked; };

  offer(goal, {0, FloorGrid::kNoCell});
  while (!frontier.empty()) {
    const auto [left, cell] = frontier.top();
    frontier.pop();
    // A cell that was improved after being queued is in the frontier more than once; the dearer
    // entries are skipped here.
    if (left > steps[cell].Left) continue;
    // The search runs backwards, so the popped cell is the one walked into, and its ground sets
    // the price: a diagonal step into a trap costs 4 x 1.41, about 5.7 cell sizes.
    const float stride = FloorGrid::kCellSize * (floor_.At(cell) == Ground::Trapped ? kTrapCostFactor : 1);
    for (const int up : {-floor_.Columns(), 0, floor_.Columns()})
      for (const int right : {-1, 0, 1})
        if (isOpen(cell + up + right) && isOpen(cell + up) && isOpen(cell + right))
          offer(cell + up + right, {left + stride * (up && right ? std::numbers::sqrt2_v<float> : 1), cell});
    // A way that ends at its pad: the warp does the rest.
    for (const Warp& warp : warps_)
      if (warp.Landing == cell) offer(warp.Pad, {left + kWarpCost, FloorGrid::kNoCell});
  }
  return steps;
}

std::optional<float> WalkMap::Distance(Vec2 from, Vec2 to) {
  const int start = floor_.OpenCellNear(from), goal = floor_.OpenCellNear(to);
  if (start == FloorGrid::kNoCell || goal == FloorGrid::kNoCell) return std::nullopt;
  // This is a cost, with traps and warps weighted in, and not a measured length.
  const float left = StepsTo(goal)[start].Left;
  return left == kNoWay ? std::nullopt : std::optional{left};
}

Vec2 WalkMap::Waypoint(Vec2 from, Vec2 to) {
  constexpr int kLookAhead = 12;
  if (floor_.Along(from, to) == Ground::Clear || !Distance(from, to)) return to;
  const std::vector<Step>& steps = StepsTo(floor_.OpenCellNear(to));
  int cell = floor_.OpenCellNear(from);
  for (int ahead = 0; ahead < kLookAhead && steps[cell].Next != FloorGrid::kNoCell; ++ahead) {
    const int next = steps[cell].Next;
    const Ground accepted = std::max(floor_.At(cell), floor_.At(next));
    // The first two steps are taken unchecked; later ones need a straight line from the hero no
    // worse than the worse of the two cells joined. A route through a trap may thus be cut across
    // traps, but not through a wall.
    if (ahead >= 2 && floor_.Along(from, floor_.CenterOf(next)) > accepted) break;
    cell = next;
  }
  // The centre of a pad's cell can be a cell's half diagonal off the pad, and so off its button.
  for (const Warp& warp : warps_)
    if (warp.Pad == cell && steps[cell].Next == FloorGrid::kNoCell &&
        floor_.Along(from, warp.Button) != Ground::Blocked)
      return warp.Button;
  return floor_.CenterOf(cell);
}

}  // namespace driver
