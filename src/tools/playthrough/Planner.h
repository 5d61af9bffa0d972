#pragma once

#include <optional>
#include <string>

#include "tools/driver/WalkMap.h"

namespace actor {
class AConsumer;
class AExchanger;
class ATrigger;
}  // namespace actor

namespace engine {
class Component;
}

namespace playthrough {

struct Goal {
  enum class Kind { Stand, Fight };

  Kind What = Kind::Stand;
  engine::Vec2 Place{0};  // where to stand, or the monster to go for
  std::string Name;       // the node that it is all about, for reports
};

// Works out what the hero should do next from the stage's triggers, spawners and exchangers and from the drop tables.
// It remembers nothing, so a death or a restart can't confuse it.
class Planner {
 public:
  explicit Planner(driver::WalkMap& map) : map_(map) {}

  // Nothing when the stage offers no way on.
  std::optional<Goal> Next() const;

  // Hunts at the nearest looping spawner and leaves the stage's triggers alone, so that the stage goes on for ever.
  bool Lingering = false;

 private:
  struct Currency {
    int Id;
    int Level;

    bool operator==(const Currency&) const = default;
    int Held() const;
    int Cap() const;
  };

  std::optional<Goal> Skirmish() const;
  std::optional<Goal> Detour() const;
  std::optional<Goal> Complete(const actor::ATrigger& trigger) const;
  std::optional<Goal> Pay(const actor::AConsumer& deposit) const;
  std::optional<Goal> Trade(const actor::AExchanger& exchanger, int wanted) const;
  std::optional<Goal> Farm(Currency currency) const;
  std::optional<Goal> Roam() const;
  std::optional<float> WalkTo(const engine::Component& thing) const;

  driver::WalkMap& map_;
};

}  // namespace playthrough
