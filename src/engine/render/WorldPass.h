#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Camera;

// Knows the live renderers, and draws those of the world that a camera can see, from back to front.
class WorldPass {
 public:
  static WorldPass& Get();

  void Join(Renderer& renderer);
  void Leave(Renderer& renderer);
  void Draw(Painter& painter, const Camera& camera);

 private:
  struct Key {
    std::uint64_t Band;   // Layer and order.
    std::uint64_t Place;  // Depth and rank.
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    Key Unit;  // Of its group, or its own.
    Renderer* Drawn;
  };

  static Key KeyOf(const Sorted& sorted, bool byDepth);
  static const Renderer::Placement& Locate(Renderer& renderer);

  std::vector<Renderer*> live_;
  std::vector<Entry> visible_;
};

}  // namespace engine
