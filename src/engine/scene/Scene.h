#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

// The scene graph as a whole.
class Scene {
 public:
  // Destroys everything that is not kept across scenes, then creates the children of the template at `path`.
  // When that can't be loaded, logs why, leaves the old scene as it is and answers false.
  static bool Load(std::string_view path);
  // The last name in the path of the loaded scene.
  static const std::string& Name();

  // The unseen node that the nodes at the top of the scene hang from.
  static Node& Root();
  // The first T on an active node, or null.
  template <class T>
  static T* Find() {
    return Root().GetInChildren<T>();
  }
  static size_t NodeCount();

  // The engine's side: the notices, the per-frame callbacks, and freeing what was destroyed.
  static void NotifyPause(bool pause);
  static void NotifyQuit();
  static void StepComponents();
  static void FreeDestroyed();
  static void DestroyAll();

 private:
  friend class Component;
  friend class Node;
  struct State;
  static void JoinFrame(Component& component);
  static void LeaveFrame(Component& component);
  static void Bury(std::unique_ptr<Node> node);
  static void DestroyRoots(bool keptToo);
};

}  // namespace engine
