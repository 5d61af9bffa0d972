#pragma once

#include "engine/input/Input.h"

namespace engine {

enum class PadButton { South, East, Back, Up, Left, Down, Right };
enum class PadStick { Left, Right };

// A player for tests and headless tools. Each call posts the event that a device would to the system's event queue,
// where the next frame finds it among the real ones.
class VirtualInput {
 public:
  // Positions are in canvas units; `finger` tells fingers apart.
  static void Press(Vec2 position, int finger = 0);
  static void Drag(Vec2 position, int finger = 0);
  static void Release(Vec2 position, int finger = 0);
  static void Wheel(Vec2 position, Vec2 notches);

  static void SetKey(Key key, bool down);
  static void SetButton(PadButton button, bool down);
  // Each axis from -1 to 1, y up.
  static void SetStick(PadStick stick, Vec2 deflection);

  static void SetMinimized(bool minimized);
  static void CloseWindow();
};

}  // namespace engine
