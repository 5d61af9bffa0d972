#pragma once

#include <bitset>

#include "engine/input/Gamepads.h"
#include "engine/input/PointerTracker.h"

namespace engine {

// What stands behind Input. Events are handled whenever they come, and Publish shows their sum to the next frame.
class InputState {
 public:
  struct Buttons {
    std::bitset<SDL_NUM_SCANCODES> Down;
    std::bitset<SDL_NUM_SCANCODES> WentDown;
    bool BackReleased = false;
    bool Fired = false;
  };
  struct Direction {
    Vec2 Value;
    bool Changed = false;
  };

  void Handle(const SDL_Event& event);
  void Publish();

  PointerTracker Pointers;
  Gamepads Pads;
  Buttons Frame;
  Direction Move;
  Direction Look;

 private:
  void HandleKey(const SDL_KeyboardEvent& key);
  Vec2 ReadMove() const;

  Buttons next_;
  bool firing_ = false;
};

}  // namespace engine
