#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

// The device number of posted fingers and wheel turns. They come in canvas units, since there may be no window.
inline constexpr int kVirtualDevice = -1000;

// Turns touches and the mouse into pointer events.
class PointerTracker {
 public:
  void Handle(const SDL_Event& event);
  void CancelAll();
  // What was handled since the last call becomes the frame's events.
  void Publish();

  std::span<const PointerEvent> Pointers() const { return pointers_; }
  std::span<const WheelEvent> Wheels() const { return wheels_; }

 private:
  struct Source {
    SDL_TouchID Device;
    SDL_FingerID Finger;
    bool operator==(const Source&) const = default;
  };
  struct Held {
    Source From;
    Vec2 Position;
  };

  void Track(PointerPhase phase, Source source, Vec2 position);
  void TrackFinger(PointerPhase phase, const SDL_TouchFingerEvent& finger);
  void TrackMouse(PointerPhase phase, Uint32 mouse, int x, int y);
  void TrackWheel(const SDL_MouseWheelEvent& wheel);

  std::array<std::optional<Held>, 10> held_;  // By pointer id.
  std::vector<PointerEvent> pointers_, nextPointers_;
  std::vector<WheelEvent> wheels_, nextWheels_;
};

}  // namespace engine
