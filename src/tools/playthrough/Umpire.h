#pragma once

#include <string>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/physics/Shape.h"
#include "world/items/CItem.h"

namespace actor {
class AStage;
}

namespace playthrough {

// Watches for what must not happen at any frame rate: a character inside a wall or beyond the stage's walls, and a
// pickup that flies for ever without reaching the hero.
class Umpire {
 public:
  // Longer than a pickup needs to cross the widest stage, whatever the hero does meanwhile.
  static constexpr float kLongestFlight = 8;

  // Throws on a fault.
  void Watch();
  // The longest flight so far, and how many pickups were taken.
  std::string Figures() const;

 private:
  struct Flight {
    engine::Lease<controller::CItem> Item;
    float Seconds = 0;
  };

  void WatchWalls();
  void WatchPickups();

  engine::Handle<actor::AStage> stage_;
  engine::Bounds walls_;  // all of the stage's, whether they stand now or not
  std::vector<Flight> flights_;
  float longestFlight_ = 0;
  int landed_ = 0;
};

}  // namespace playthrough
