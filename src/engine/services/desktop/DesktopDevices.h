#pragma once

#include "engine/services/BrowserService.h"
#include "engine/services/VibrationService.h"

namespace engine {

class GamepadRumble : public VibrationService {
 public:
  void Play(const Pulse& pulse) override;
};

// Records the address in the event log, and opens it unless the game runs without a display.
class DesktopBrowser : public BrowserService {
 public:
  void Open(const std::string& address) override;
};

}  // namespace engine
