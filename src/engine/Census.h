#pragma once

#include <cstddef>
#include <string>

namespace engine {

// How much the run holds right now, to tell a game that levels off from one that keeps growing. Cheap enough to take
// once a second, not every frame: it walks the scene graph.
struct Census {
  size_t Nodes = 0;
  size_t Templates = 0;  // read and kept, outside the scene: see engine::Templates
  size_t Objects = 0;    // see LiveObjectCount
  size_t Tasks = 0;
  size_t Tweens = 0;
  size_t Bodies = 0;
  size_t Colliders = 0;
  size_t HeapBytes = 0;      // allocated and not yet freed
  size_t ResidentBytes = 0;  // the process's memory in use, as the system sees it

  static Census Take();
  // One line of `name value` pairs, the memory in KiB.
  std::string ToString() const;
};

// Nodes, components and everything else that a handle can name, in the whole process. It lives beside their table.
size_t LiveObjectCount();

}  // namespace engine
