/*
 * Answers the game's questions from the run's InputState, mostly from the Frame that its Publish
 * filled.
 */
#include "engine/input/Input.h"

#include "engine/base/PerRun.h"
#include "engine/input/Bindings.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

InputState& State() { return PerRun<InputState>(); }

// Fire has no direction and would read as Look here, so callers sort it out first.
const InputState::Direction& DirectionOf(Action action) { return action == Action::Move ? State().Move : State().Look; }

}  // namespace

std::span<const PointerEvent> Input::Pointers() { return State().Pointers.Pointers(); }

std::span<const WheelEvent> Input::Wheels() { return State().Pointers.Wheels(); }

// Key serves as the index into kKeyCodes: Space is 8, the entry SDL_SCANCODE_SPACE.
bool Input::IsDown(Key key) { return State().Frame.Down[kKeyCodes[static_cast<int>(key)]]; }

bool Input::WentDown(Key key) { return State().Frame.WentDown[kKeyCodes[static_cast<int>(key)]]; }

bool Input::BackReleased() { return State().Frame.BackReleased; }

// Lasts until the next Publish replaces Frame.
void Input::ConsumeBack() { State().Frame.BackReleased = false; }

Vec2 Input::Value(Action action) { return action == Action::Fire ? Vec2{} : DirectionOf(action).Value; }

bool Input::Performed(Action action) {
  return action == Action::Fire ? State().Frame.Fired : DirectionOf(action).Changed;
}

}  // namespace engine
