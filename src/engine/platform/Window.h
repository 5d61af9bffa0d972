#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

// The game's window, which lasts as long as the Engine. It shows the canvas as large as fits, with dark bars round
// it. Its events are left to the input system. While none is open, it counts as 720 x 1280.
class Window {
 public:
  // A size of 0 x 0 asks for the tallest portrait window that fits the display. With no display, logs why and answers
  // false.
  static bool Open(const std::string& title, int width = 0, int height = 0);

  // Draws the scene and shows it; call it after each Engine::Step. It waits for the display's refresh where there is
  // vertical sync. Some drivers promise that and don't wait, so the caller sleeps away what is left of the period.
  static void Present();

  static bool IsMinimised();
  // Of the display that the window is on, in hertz; 60 when unknown.
  static int RefreshRate();

  // In the units of mouse events.
  static Vec2 Size();
  // The canvas position under a point in those units. Over the bars it lies outside the canvas.
  static Vec2 ToCanvas(Vec2 point);
};

}  // namespace engine
