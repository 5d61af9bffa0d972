/*
 * Collects the engine's own counters and two memory figures into one snapshot, and prints that as
 * text. The heap figure comes from the C library and the resident one from the kernel, so they
 * need not move together.
 */
#include "engine/Census.h"

#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Tween.h"

namespace engine {
namespace {

size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps on their own are missing from uordblks; hblkhd adds them.
  return heap.uordblks + heap.hblkhd;
}

size_t Resident() {
  size_t pages = 0, resident = 0;
  // Both fields count pages. If the read fails, resident stays 0.
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

Census Census::Take() {
  return {.Nodes = Scene::NodeCount(),
          .Templates = Templates::Count(),
          .Objects = LiveObjectCount(),
          .Tasks = Tasks::Count(),
          .Tweens = Tweens::Count(),
          .Bodies = Physics::BodyCount(),
          .Colliders = Physics::ColliderCount(),
          .HeapBytes = HeapInUse(),
          .ResidentBytes = Resident()};
}

std::string Census::ToString() const {
  return fmt::format("nodes {} templates {} objects {} tasks {} tweens {} bodies {} colliders {} heap {} resident {}",
                     Nodes, Templates, Objects, Tasks, Tweens, Bodies, Colliders, HeapBytes / 1024,
                     ResidentBytes / 1024);
}

}  // namespace engine
