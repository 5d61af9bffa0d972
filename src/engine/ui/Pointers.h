#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// A finger, or the mouse with its button held. In canvas units.
struct Pointer {
  int Id = 0;
  Vec2 Position;
  Vec2 Delta;  // Since its last event.
};

// A component that takes the touches inside its node's rectangle. Disabled, it still stops them, and hears nothing.
// Whoever got a press gets its drags and its release, wherever they happen.
class IPointerHandler {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}
  // After OnPointerUp, when the pointer was lifted over what it pressed.
  virtual void OnPointerClick(const Pointer&) {}

 protected:
  ~IPointerHandler() = default;
};

// A handler that takes over a press on anything inside it once the pointer has moved a little. That is no click.
class IScroller : public IPointerHandler {
 public:
  virtual void OnWheel(Vec2 notches) = 0;

 protected:
  ~IScroller() = default;
};

class Node;

// Hands the player's touches to the UI.
class Pointers {
 public:
  static void Step();
  // The fingers held over the node that went down while it was away, on nothing or on what lay there, go to it now:
  // what they pressed hears them lifted, and the node hears them put down where they are.
  static void HandOver(Node& node);
  // Clicks what a finger at that point would, and answers the node touched, or null.
  static Node* Click(Vec2 point);
};

}  // namespace engine
