/*
 * Plays a device by filling in SDL events and pushing them on SDL's queue. A call returns before
 * its event is handled, so its effect shows only after the queue has been read. Finger, wheel and
 * controller events carry kVirtualDevice, by which PointerTracker knows that positions are already
 * in canvas units; key, window and quit events carry no such mark.
 */
#include "engine/input/VirtualInput.h"

#include <algorithm>

#include "engine/input/Bindings.h"
#include "engine/input/PointerTracker.h"

namespace engine {
namespace {

SDL_Event NewEvent(Uint32 type) {
  SDL_Event event;
  // SDL_Event is a union without initial values. Zeroing it makes the fields that a caller leaves
  // out read as 0 and not as garbage.
  SDL_zero(event);
  event.type = type;
  return event;
}

void PostFinger(Uint32 type, Vec2 position, int finger) {
  SDL_Event event = NewEvent(type);
  event.tfinger.touchId = kVirtualDevice;
  event.tfinger.fingerId = finger;
  event.tfinger.x = position.x;
  event.tfinger.y = position.y;
  // SDL copies the event into its queue, so a local one will do.
  SDL_PushEvent(&event);
}

void PostAxis(SDL_GameControllerAxis axis, float value) {
  SDL_Event event = NewEvent(SDL_CONTROLLERAXISMOTION);
  event.caxis.which = kVirtualDevice;
  event.caxis.axis = axis;
  // Clamping comes first, as a larger value would not fit in Sint16. A value of 0.5 becomes 16383,
  // and -1 becomes -32767.
  event.caxis.value = static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * SDL_JOYSTICK_AXIS_MAX);
  SDL_PushEvent(&event);
}

}  // namespace

void VirtualInput::Press(Vec2 position, int finger) { PostFinger(SDL_FINGERDOWN, position, finger); }

// PointerTracker drops a drag whose finger has no press before it.
void VirtualInput::Drag(Vec2 position, int finger) { PostFinger(SDL_FINGERMOTION, position, finger); }

void VirtualInput::Release(Vec2 position, int finger) { PostFinger(SDL_FINGERUP, position, finger); }

void VirtualInput::Wheel(Vec2 position, Vec2 notches) {
  SDL_Event event = NewEvent(SDL_MOUSEWHEEL);
  event.wheel.which = static_cast<Uint32>(kVirtualDevice);
  // The position loses its fraction here, 10.7 becoming 10, while the notches keep theirs.
  event.wheel.mouseX = static_cast<int>(position.x);
  event.wheel.mouseY = static_cast<int>(position.y);
  event.wheel.preciseX = notches.x;
  event.wheel.preciseY = notches.y;
  SDL_PushEvent(&event);
}

void VirtualInput::SetKey(Key key, bool down) {
  SDL_Event event = NewEvent(down ? SDL_KEYDOWN : SDL_KEYUP);
  // The enum's value is the index, so the table must keep the order of Key.
  event.key.keysym.scancode = kKeyCodes[static_cast<int>(key)];
  SDL_PushEvent(&event);
}

void VirtualInput::SetButton(PadButton button, bool down) {
  SDL_Event event = NewEvent(down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP);
  event.cbutton.which = kVirtualDevice;
  event.cbutton.button = kButtonCodes[static_cast<int>(button)];
  SDL_PushEvent(&event);
}

void VirtualInput::SetStick(PadStick stick, Vec2 deflection) {
  const bool left = stick == PadStick::Left;
  PostAxis(left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX, deflection.x);
  // SDL's stick axes grow downwards, hence the sign: a deflection of 1 up is posted as -1.
  PostAxis(left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY, -deflection.y);
}

void VirtualInput::SetMinimized(bool minimized) {
  SDL_Event event = NewEvent(SDL_WINDOWEVENT);
  event.window.event = minimized ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
  SDL_PushEvent(&event);
}

void VirtualInput::CloseWindow() {
  SDL_Event event = NewEvent(SDL_QUIT);
  SDL_PushEvent(&event);
}

}  // namespace engine
