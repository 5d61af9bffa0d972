#include "engine/platform/Application.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/input/InputState.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SdlSubsystem.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct ApplicationState {
  SdlSubsystem Events{SDL_INIT_EVENTS};
  bool Paused = false;
  bool Quitting = false;
};

ApplicationState& State() { return PerRun<ApplicationState>(); }

void FlushPreferences() {
  if (const std::error_code error = Preferences::Flush()) {
    Log::Error("{} can't be written: {}", Preferences::File().string(), error.message());
  }
}

void SetPaused(bool paused) {
  if (std::exchange(State().Paused, paused) == paused) return;
  if (paused) PerRun<InputState>().Pointers.CancelAll();
  Scene::NotifyPause(paused);
  if (paused) FlushPreferences();
}

void HandleWindowEvent(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetPaused(true);
    // Which of these tells that the window is back depends on the window manager.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return PerRun<InputState>().Pointers.CancelAll();
    default:
      return;
  }
}

}  // namespace

void Application::Quit() { State().Quitting = true; }

bool Application::IsQuitting() { return State().Quitting; }

bool Application::IsPaused() { return State().Paused; }

void Application::Start() {
  State();
  // The click that brings the window to the front is meant for the game too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void Application::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    PerRun<InputState>().Handle(event);
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) Quit();
    if (event.type == SDL_APP_WILLENTERBACKGROUND) SetPaused(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) SetPaused(false);
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event);
  }
}

void Application::BeginFrame() {
  HandleEvents();
  PerRun<InputState>().Publish();
}

void Application::SendQuitNotice() {
  Scene::NotifyQuit();
  FlushPreferences();
}

}  // namespace engine
