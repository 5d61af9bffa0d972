/*
 * Gathers events between frames and releases them as one snapshot. Handle passes each event to the
 * pointers and pads and notes keys, back and fire in next_. Publish then copies next_ to Frame and
 * works out Move and Look from the held keys and the pads.
 */
#include "engine/input/InputState.h"

#include <cmath>

namespace engine {
namespace {

// The right side is built before the assignment, so it still compares with the old value.
void Update(InputState::Direction& direction, Vec2 value) { direction = {value, !(value == direction.Value)}; }

}  // namespace

void InputState::Handle(const SDL_Event& event) {
  Pointers.Handle(event);
  Pads.Handle(event);

  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) HandleKey(event.key);
  if (event.type == SDL_CONTROLLERBUTTONUP &&
      (event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK || event.cbutton.button == SDL_CONTROLLER_BUTTON_B)) {
    next_.BackReleased = true;
  }

  const bool firing = Pads.IsDown(SDL_CONTROLLER_BUTTON_A) || Pads.IsDown(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) ||
                      Pads.IsPulled(SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
  // Only the step from none held to some held counts: pulling the trigger while A is down does not
  // fire again. A press released before Publish still counts.
  if (firing && !firing_) next_.Fired = true;
  firing_ = firing;
}

void InputState::HandleKey(const SDL_KeyboardEvent& key) {
  const SDL_Scancode code = key.keysym.scancode;
  if (key.repeat || code >= SDL_NUM_SCANCODES) return;
  const bool down = key.type == SDL_KEYDOWN;
  if (down) next_.WentDown[code] = true;
  // A release counts as back only if its press was seen here.
  if (!down && next_.Down[code] && (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK)) {
    next_.BackReleased = true;
  }
  next_.Down[code] = down;
}

void InputState::Publish() {
  Pointers.Publish();
  Frame = next_;
  next_ = {};
  // SDL reports changes only, so held keys carry over, while the one-frame marks start empty.
  next_.Down = Frame.Down;
  // Has to follow the copy above, as ReadMove reads Frame.Down.
  Update(Move, ReadMove());
  Update(Look, Pads.Stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
}

Vec2 InputState::ReadMove() const {
  const auto held = [this](SDL_Scancode letter, SDL_Scancode arrow, SDL_GameControllerButton button) {
    return Frame.Down[letter] || Frame.Down[arrow] || Pads.IsDown(button) ? 1.0f : 0.0f;
  };
  const float x = held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
                  held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  const float y = held(SDL_SCANCODE_W, SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP) -
                  held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  const float length = std::hypot(x, y);
  // With no key held, or opposite ones cancelling out, the stick decides.
  if (length == 0) return Pads.Stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY);
  // Keeps diagonals at length 1: W and D give about (0.71, 0.71).
  return {x / length, y / length};
}

}  // namespace engine
