#pragma once

#include <SDL.h>

namespace engine {

// Keeps one of SDL's subsystems started; tests false when it could not be.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flag) : flag_(flag) {
    // The run loop listens for signals itself; a tool or a test without one must stay killable.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    started_ = SDL_InitSubSystem(flag) == 0;
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    if (started_) SDL_QuitSubSystem(flag_);
  }

  explicit operator bool() const { return started_; }

 private:
  Uint32 flag_;
  bool started_ = false;
};

}  // namespace engine
