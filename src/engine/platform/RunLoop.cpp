#include "engine/platform/RunLoop.h"

#include <signal.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/input/InputState.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr std::chrono::milliseconds kMinimisedNap{100};

volatile std::sig_atomic_t quitSignalled = 0;

// Vertical sync has already used up the period where it works. The margin keeps this sleep from ever making such a
// display miss a refresh; the rate that it reports is rounded.
void SleepOutRefresh(Clock::time_point frameStart, int refreshRate) {
  std::this_thread::sleep_until(frameStart + Duration{0.97 / refreshRate});
}

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { quitSignalled = 1; };
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

void RunLoop(Engine& engine) {
  PerRun<InputState>().Pads.WatchDevices();

  Clock::time_point lastFrame = Clock::now();
  while (!quitSignalled && !Application::IsQuitting()) {
    if (Application::IsPaused()) {
      Services::Get().Notifications->ShowDue();
      std::this_thread::sleep_for(kMinimisedNap);
      Application::HandleEvents();
      continue;
    }
    const Clock::time_point now = Clock::now();
    engine.Step(static_cast<float>(Duration{now - lastFrame}.count()));
    lastFrame = now;
    Window::Present();
    SleepOutRefresh(now, Window::RefreshRate());
  }

  Application::SendQuitNotice();
}

}  // namespace engine
