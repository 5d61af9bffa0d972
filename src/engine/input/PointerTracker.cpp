/*
 * Sorts SDL touch, mouse and wheel events into pointer and wheel events in canvas units. Handle
 * picks the reader for each event, and touches and the mouse then meet in Track, where a source
 * keeps one slot of held_ from press to release. The slot's index is the pointer id. New events
 * gather in the next lists until Publish makes them the frame's.
 */
#include "engine/input/PointerTracker.h"

#include <algorithm>

#include "engine/platform/Window.h"

namespace engine {

void PointerTracker::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
      return TrackFinger(PointerPhase::Down, event.tfinger);
    case SDL_FINGERMOTION:
      return TrackFinger(PointerPhase::Move, event.tfinger);
    case SDL_FINGERUP:
      return TrackFinger(PointerPhase::Up, event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return TrackMouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, event.button.which,
                        event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return TrackMouse(PointerPhase::Move, event.motion.which, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
      return TrackWheel(event.wheel);
    default:
      return;
  }
}

// SDL echoes touches as mouse events, and can do the reverse: the echoes are dropped here and in TrackMouse.
void PointerTracker::TrackFinger(PointerPhase phase, const SDL_TouchFingerEvent& finger) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  const bool posted = finger.touchId == kVirtualDevice;
  // SDL gives a real finger as a fraction of the window, so 0.5 in a window 800 wide is 400 before
  // ToCanvas. Posted ones skip both steps.
  const Vec2 at{finger.x, finger.y};
  Track(phase, {finger.touchId, finger.fingerId}, posted ? at : Window::ToCanvas(at * Window::Size()));
}

void PointerTracker::TrackMouse(PointerPhase phase, Uint32 mouse, int x, int y) {
  // The mouse borrows a device number that TrackFinger turns away, so it can't clash with a
  // finger.
  if (mouse != SDL_TOUCH_MOUSEID) Track(phase, {SDL_MOUSE_TOUCHID, 0}, Window::ToCanvas({x, y}));
}

void PointerTracker::TrackWheel(const SDL_MouseWheelEvent& wheel) {
  const bool posted = wheel.which == static_cast<Uint32>(kVirtualDevice);
  const Vec2 at{wheel.mouseX, wheel.mouseY};
  nextWheels_.push_back({posted ? at : Window::ToCanvas(at), {wheel.preciseX, wheel.preciseY}});
}

void PointerTracker::Track(PointerPhase phase, Source source, Vec2 position) {
  auto slot = std::ranges::find_if(held_, [&](const auto& held) { return held && held->From == source; });
  if (phase == PointerPhase::Down) {
    if (slot != held_.end()) {  // Its release never came.
      // This frees the slot, so the search below finds one even if all ten were held.
      Track(PointerPhase::Cancel, source, position);
    }
    slot = std::ranges::find_if(held_, [](const auto& held) { return !held; });
  }
  // A move or release without a press, such as a hovering mouse, ends here, and so does an
  // eleventh press.
  if (slot == held_.end()) return;

  nextPointers_.push_back({phase, static_cast<int>(slot - held_.begin()), position});
  if (phase == PointerPhase::Down || phase == PointerPhase::Move) {
    *slot = Held{source, position};
  } else {
    slot->reset();
  }
}

void PointerTracker::CancelAll() {
  for (const auto& held : held_) {
    // Later moves and the release of a cancelled source find no slot and are ignored until it
    // presses again.
    if (held) Track(PointerPhase::Cancel, held->From, held->Position);
  }
}

void PointerTracker::Publish() {
  // Swapping keeps the storage of both lists for reuse. Spans from Pointers and Wheels hold until
  // the next call.
  pointers_.swap(nextPointers_);
  wheels_.swap(nextWheels_);
  nextPointers_.clear();
  nextWheels_.clear();
}

}  // namespace engine
