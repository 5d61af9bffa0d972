#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/tasks/Motion.h"

namespace engine {

// What a Tween names: the steps of one sequence and how far it has got.
class Timeline {
 public:
  void Start(Owner owner);
  // Lets go of the callbacks but keeps the memory for the next start.
  void Clear();
  bool IsActive() const { return active_ && owner_.IsAlive(); }

  void Add(Motion motion, bool joined);
  void AddInterval(float seconds);
  void AddCall(std::function<void()> call);

  void Advance(float seconds);
  void Complete();
  void Kill() { active_ = false; }

  struct Manner {
    float Delay = 0;
    Ease Curve = Ease::Linear;
    int Loops = 1;
    bool Unscaled = false;
    bool Paused = false;
    std::function<void()> OnComplete;
  };
  Manner Settings;

 private:
  struct Step {
    float Start;
    std::optional<Motion> Moves;
    std::function<void()> Calls;
    bool Done = false;
  };
  void GoTo(float time);

  Owner owner_;
  std::vector<Step> steps_;
  float length_ = 0;
  float lastStart_ = 0;
  float time_ = 0;
  bool active_ = false;
};

}  // namespace engine
