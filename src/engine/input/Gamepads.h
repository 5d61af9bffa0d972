#pragma once

#include <SDL.h>

#include <array>
#include <bitset>
#include <map>
#include <memory>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/platform/SdlSubsystem.h"

namespace engine {

// Every gamepad that is plugged in, read as one.
class Gamepads {
 public:
  // Until this is called, only posted events count: a pad on the desk must not steer a test.
  void WatchDevices();
  void Handle(const SDL_Event& event);

  bool IsDown(SDL_GameControllerButton button) const;
  bool IsPulled(SDL_GameControllerAxis trigger) const;
  // y up; zero inside the dead zone and growing from there to a length of 1.
  Vec2 Stick(SDL_GameControllerAxis horizontal, SDL_GameControllerAxis vertical) const;

  // Strengths from 0 to 1.
  void Rumble(float low, float high, float seconds);

 private:
  struct Pad {
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> Device{nullptr, &SDL_GameControllerClose};
    std::array<float, SDL_CONTROLLER_AXIS_MAX> Axes{};
    std::bitset<SDL_CONTROLLER_BUTTON_MAX> Buttons;
  };

  void Open(int deviceIndex);

  std::optional<SdlSubsystem> subsystem_;
  std::map<SDL_JoystickID, Pad> pads_;
  SDL_JoystickID lastUsed_ = -1;
};

}  // namespace engine
