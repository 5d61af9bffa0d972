#pragma once

#include <functional>

#include "engine/input/Input.h"

namespace engine {
class Node;
}
namespace scene {
class SceneDungeon;
}

namespace driver {

// A player's hands for a game that runs without a window. It reads the game's state to know where to touch and how long
// to wait, but acts only through input events.
class Driver {
 public:
  // `stepFrame` runs one frame of the engine, and whatever else its caller wants done each frame.
  explicit Driver(std::function<void()> stepFrame) : stepFrame_(std::move(stepFrame)) {}

  // The current stage visit, or null.
  static scene::SceneDungeon* Dungeon();
  // Whether the hero is in the player's hands, though maybe under a popup.
  static bool IsPlaying();
  // The middle of a UI node on the canvas.
  static engine::Vec2 CenterOf(const engine::Node& node);

  // Runs frames until the condition holds; false when it still doesn't after that many seconds of the virtual clock.
  bool StepUntil(const std::function<bool()>& condition, float seconds = 30);
  // Through the title, a change of stage or a revival, skipping cut scenes by their button.
  bool StepUntilPlaying(float seconds = 60);

  // A frame with the finger down and a frame with it lifted.
  void Tap(engine::Vec2 point);
  // Taps the middle of a UI node, whatever lies there. False, with no tap, when the node is null or not shown.
  bool Tap(const engine::Node* node);
  // Presses at one point, moves to the other over that many frames, and lifts.
  void Swipe(engine::Vec2 from, engine::Vec2 to, int frames = 10);
  // A frame with the key down and a frame with it up.
  void PressKey(engine::Key key);
  void PressBack() { PressKey(engine::Key::Escape); }
  // Holds the gamepad's left stick there from the next frame on; zero lets go.
  static void Steer(engine::Vec2 direction);

 private:
  std::function<void()> stepFrame_;
};

}  // namespace driver
