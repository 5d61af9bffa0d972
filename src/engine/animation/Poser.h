#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Binding.h"

namespace engine {

struct AnimatorGraph;

// Puts the tracks of one animator's current state on its nodes, fading over from the pose before.
class Poser {
 public:
  // The part of the world in which poses matter; all of it when there is no camera.
  struct Sight {
    static Sight Now();
    std::optional<Vec2> Centre;
    Vec2 Reach{0};
  };

  Poser(const AnimatorGraph& graph, Node& root);

  bool IsIn(const Sight& sight) const;
  // The state has changed.
  void FadeOver(float seconds);
  void Pass(float seconds) { fadeLeft_ -= seconds; }
  // What can't be seen is only switched on and off, since that may matter to the game; it catches up once seen.
  void Show(const std::vector<Track>& tracks, float time, bool seen);

 private:
  struct Target {
    Binding Bound;
    Binding::Value FadingFrom{0};
    const Track* Driver = nullptr;
  };
  void Settle(const std::vector<Track>& tracks, float time, bool seen);

  Node& root_;
  std::vector<Target> targets_;  // by channel
  bool switchesNodes_ = false;
  bool settled_ = false;  // all that the state doesn't animate is at rest
  float fadeSeconds_ = 0;
  float fadeLeft_ = 0;
};

}  // namespace engine
