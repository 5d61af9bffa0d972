#pragma once

#include <vector>

#include "engine/physics/OverlapFinder.h"

namespace engine {

// Compares each step's overlaps with those of the step before, and tells the listeners: exits first, and then
// enters and stays, always in the order in which the colliders were switched on.
//
// Every trigger enter is answered by an exit, even when the listener's node is inactive by then. Only a collider
// that is destroyed leaves without one, as there is nothing left to name.
class Contacts {
 public:
  void Update();

 private:
  void TellExits();
  void TellEntersAndStays();

  OverlapFinder finder_;
  std::vector<Overlap> found_;
  std::vector<Overlap> told_;
  std::vector<Overlap> toldBefore_;
};

}  // namespace engine
