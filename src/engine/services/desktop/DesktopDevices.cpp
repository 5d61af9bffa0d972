/*
 * Passes rumble on to the run's gamepads and web addresses on to the system's browser through SDL.
 */
#include "engine/services/desktop/DesktopDevices.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/input/InputState.h"
#include "engine/services/desktop/EventLog.h"

namespace engine {

void GamepadRumble::Play(const Pulse& pulse) {
  PerRun<InputState>().Pads.Rumble(pulse.Heavy, pulse.Sharp, pulse.Seconds);
}

void DesktopBrowser::Open(const std::string& address) {
  EventLog::Write("browser", "open", {{"address", address}});
  const char* display = SDL_GetCurrentVideoDriver();
  // SDL gives null when no video driver is running, and the two named drivers show no window. The
  // request is then only logged.
  if (!display || display == std::string_view{"dummy"} || display == std::string_view{"offscreen"}) return;
  if (SDL_OpenURL(address.c_str()) != 0) Log::Info(address + " could not be opened: " + SDL_GetError());
}

}  // namespace engine
