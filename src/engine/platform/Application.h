#pragma once

namespace engine {

// The game as the system sees it: in front or minimised, running or asked to quit.
class Application {
 public:
  // Asks the run loop to end after this frame.
  static void Quit();
  static bool IsQuitting();
  // Between the pause notice and the resume notice.
  static bool IsPaused();

  // The engine's and the run loop's side.
  static void Start();
  // Empties the system's event queue. The pause and resume notices are sent from here.
  static void HandleEvents();
  // The same, and then shows the input that has come in to the new frame.
  static void BeginFrame();
  static void SendQuitNotice();
};

}  // namespace engine
