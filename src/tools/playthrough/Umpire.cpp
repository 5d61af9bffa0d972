/*
 * Checks each frame of play for two faults and throws when it finds one. WatchWalls() tests the
 * middle of the hero's and each living monster's body against the stage's walls, whose outer
 * bounds are worked out once per stage. WatchPickups() times each pickup from the frame it is
 * first seen flying until it stops, and keeps the totals for Figures(). Flights are timed by the
 * frame's delta, so Watch() has to run exactly once a frame.
 */
#include "tools/playthrough/Umpire.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "framework/IActor.h"
#include "tools/driver/Driver.h"
#include "tools/playthrough/Sight.h"
#include "world/items/AItem.h"
#include "world/stage/AStage.h"
#include "world/stage/CStage.h"
#include "world/stage/StageAccess.h"

namespace playthrough {
namespace {

using controller::CItem;
using controller::ItemState;

// A character is inside a wall when the middle of its body is: its outline may press into one, and its feet, which are
// its position, stand below that middle.
void ExpectClearOfWalls(const core::IController& character, const engine::Bounds& stage, const std::string& who) {
  static const int wallLayer = engine::Layers::Find("Wall").value_or(-1);
  engine::Collider* body = character.Actor ? character.Actor->GetNode()->Get<engine::Collider>() : nullptr;
  // A character without a body, or whose collider is off, can't be judged and passes.
  if (!body || !body->IsOn()) return;
  const engine::Bounds& around = body->GetBounds();
  const engine::Vec2 middle = (around.Min + around.Max) / 2.0f;
  // A ray without direction or length asks about the one point: is there a wall at the middle
  // itself?
  const bool inWall = engine::Physics::RayCast(middle, engine::Vec2(0), 0, wallLayer) != nullptr;
  // The point goes in as a box of no size, so it overlaps exactly when it lies within the outer
  // bounds. This catches a character who got through a wall and now stands in the open outside.
  if (!inWall && stage.Overlaps({middle, middle})) return;
  throw std::runtime_error(
      fmt::format("{} is {} a wall at ({:.2f}, {:.2f})", who, inWall ? "inside" : "beyond", middle.x, middle.y));
}

engine::Bounds WallsOf(const actor::AStage& stage) {
  static const int wallLayer = engine::Layers::Find("Wall").value_or(-1);
  // The box starts as the single point where the player starts and grows with each wall. Starting
  // from a default box could draw in a place that has nothing to do with the stage.
  engine::Bounds walls{engine::Vec2(stage.GetPlayerStartPoint()), engine::Vec2(stage.GetPlayerStartPoint())};
  // Inactive walls count as well, so a wall that is raised or removed during the stage doesn't
  // make the cached bounds wrong.
  stage.GetNode()->ForEachInChildren<engine::Collider>(engine::Inactive::Include, [&](engine::Collider& collider) {
    if (!collider.IsTrigger && collider.GetNode()->Layer == wallLayer) walls.Include(collider.GetBounds());
  });
  return walls;
}

}  // namespace

void Umpire::Watch() {
  if (!driver::Driver::IsPlaying()) return;
  WatchWalls();
  WatchPickups();
}

void Umpire::WatchWalls() {
  const controller::CStage& stage = *stage::Current();
  // A change of stage is noticed by its actor, and the bounds are then measured anew.
  if (stage_.Get() != stage.AStage.Get()) {
    stage_ = stage.AStage.Get();
    walls_ = WallsOf(*stage_);
  }
  ExpectClearOfWalls(Hero(), walls_, "the hero");
  for (const controller::CMonster* monster : stage.monsters)
    if (monster && !monster->IsDie())
      ExpectClearOfWalls(*monster, walls_, fmt::format("monster {}", monster->RowMonster.Id));
}

void Umpire::WatchPickups() {
  for (const actor::AItem* pickup : engine::Scene::Root().GetAllInChildren<actor::AItem>()) {
    CItem* item = pickup->GetController<CItem>();
    if (!item || item->ItemState != ItemState::Abserb) continue;
    // A pickup stays in the same state for many frames, so it is added just once. A second entry
    // would count it twice as landed.
    if (std::ranges::none_of(flights_, [&](const Flight& flight) { return flight.Item.Get() == item; }))
      flights_.push_back({item});
  }
  // A flight ends when the item is gone or has left the flying state, and both count as landed.
  // One seen in three frames of 0.1 s goes down as 0.3 s, as the frame that finds it is counted
  // too.
  std::erase_if(flights_, [this](Flight& flight) {
    const CItem* item = flight.Item.Get();
    if (item && item->ItemState == ItemState::Abserb) {
      flight.Seconds += engine::Time::Delta();
      if (flight.Seconds > kLongestFlight)
        throw std::runtime_error(
            fmt::format("a pickup has flown for {:.1f} s and not reached the hero at ({:.2f}, "
                        "{:.2f})",
                        flight.Seconds, item->Position().x, item->Position().y));
      return false;
    }
    longestFlight_ = std::max(longestFlight_, flight.Seconds);
    ++landed_;
    return true;
  });
}

std::string Umpire::Figures() const {
  return fmt::format("{} pickups taken, the longest flight {:.2f} s", landed_, longestFlight_);
}

}  // namespace playthrough
