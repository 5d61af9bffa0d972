/*
 * Keeps the last known axes and buttons of each pad, updated by Handle from SDL events. The
 * queries run over all pads, so it doesn't matter which one the player holds. Rumble alone picks a
 * single pad, the one used last.
 */
#include "engine/input/Gamepads.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kFullDeflection = 0.95f;  // Worn sticks don't reach their rim.
constexpr float kTriggerPoint = 0.5f;

}  // namespace

void Gamepads::WatchDevices() {
  if (!subsystem_) subsystem_.emplace(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::Open(int deviceIndex) {
  if (SDL_GameController* device = SDL_GameControllerOpen(deviceIndex)) {
    // The event for an added device carries an index, the later ones an instance ID, so pads are
    // filed under the ID.
    pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(device))].Device.reset(device);
  }
}

void Gamepads::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      return Open(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
      pads_.erase(event.cdevice.which);
      return;
    case SDL_CONTROLLERAXISMOTION: {
      if (event.caxis.axis >= SDL_CONTROLLER_AXIS_MAX) return;
      const float value = event.caxis.value / static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
      // Makes the pad if it is new, so posted events work without an opened device.
      pads_[event.caxis.which].Axes[event.caxis.axis] = value;
      // Small drift of an idle stick must not make its pad the last used.
      if (std::abs(value) > kDeadZone) lastUsed_ = event.caxis.which;
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.button >= SDL_CONTROLLER_BUTTON_MAX) return;
      pads_[event.cbutton.which].Buttons[event.cbutton.button] = event.type == SDL_CONTROLLERBUTTONDOWN;
      lastUsed_ = event.cbutton.which;
      return;
    default:
      return;
  }
}

bool Gamepads::IsDown(SDL_GameControllerButton button) const {
  return std::ranges::any_of(pads_, [&](const auto& entry) { return entry.second.Buttons[button]; });
}

bool Gamepads::IsPulled(SDL_GameControllerAxis trigger) const {
  return std::ranges::any_of(pads_, [&](const auto& entry) { return entry.second.Axes[trigger] > kTriggerPoint; });
}

Vec2 Gamepads::Stick(SDL_GameControllerAxis horizontal, SDL_GameControllerAxis vertical) const {
  for (const auto& [id, pad] : pads_) {
    const float x = pad.Axes[horizontal];
    // SDL's y axis points down.
    const float y = -pad.Axes[vertical];
    const float length = std::hypot(x, y);
    if (length <= kDeadZone) continue;
    // Rescaled so that the value grows from 0 at the edge of the dead zone without a jump: a
    // length of 0.575 gives 0.375 / 0.75 = 0.5. The division by length keeps the direction.
    const float scale = std::min((length - kDeadZone) / (kFullDeflection - kDeadZone), 1.0f) / length;
    // The first pad in ID order that is outside its dead zone wins; sticks are not added up.
    return {x * scale, y * scale};
  }
  return {};
}

// Only the pad in the player's hands: one that lies on the desk would rattle.
void Gamepads::Rumble(float low, float high, float seconds) {
  const auto used = pads_.find(lastUsed_);
  // The pad may have been unplugged since, or known only from posted events.
  if (used == pads_.end() || !used->second.Device) return;
  SDL_GameControllerRumble(used->second.Device.get(), static_cast<Uint16>(low * SDL_MAX_UINT16),
                           static_cast<Uint16>(high * SDL_MAX_UINT16), static_cast<Uint32>(seconds * 1000));
}

}  // namespace engine
