#pragma once

#include <span>

#include "engine/base/Geometry.h"

namespace engine {

enum class PointerPhase {
  Down,
  Move,
  Up,
  Cancel,  // The press was taken away (the window lost the focus): it ends, but is no click.
};

// One step of a finger on the screen. The mouse with its left button held is a finger; it reports nothing otherwise.
// Every Down is followed by exactly one Up or Cancel of the same Id.
struct PointerEvent {
  PointerPhase Phase = PointerPhase::Down;
  int Id = 0;     // The lowest number that no other held pointer had at the press.
  Vec2 Position;  // Canvas units; may lie outside the canvas.
};

struct WheelEvent {
  Vec2 Position;  // Where the mouse is, in canvas units.
  Vec2 Delta;     // Notches; x to the right, y away from the player.
};

// By position on the keyboard, so that WASD is the same cluster on every layout.
enum class Key { W, A, S, D, Up, Left, Down, Right, Space, Escape };

enum class Action {
  Move,  // Left stick, direction pad, WASD, arrows.
  Look,  // Right stick.
  Fire,  // The lower face button, right shoulder, right trigger.
};

// What the player did since the last frame. It holds still for the whole frame.
class Input {
 public:
  // In the order in which they happened.
  static std::span<const PointerEvent> Pointers();
  static std::span<const WheelEvent> Wheels();

  static bool IsDown(Key key);
  static bool WentDown(Key key);

  // Esc, a phone's back key, or a gamepad's back or right face button was released in this frame.
  static bool BackReleased();
  // Hides this frame's back key from everyone who asks later.
  static void ConsumeBack();

  // The direction of Move or Look: y up, at most 1 long, zero inside a stick's dead zone.
  static Vec2 Value(Action action);
  // Move and Look: the value changed in this frame (also back to zero). Fire: it was pressed in this frame.
  static bool Performed(Action action);
};

}  // namespace engine
