#pragma once

#include <cstdint>

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

// From back to front.
enum class SortingLayer { Floor, Decal, Shadow, Main, Effect, Overlay };
EnumTable EnumNames(SortingLayer);

// Something with a place in the world's drawing order: by layer, then by order, then (on Main) by the y of its node,
// the lower in front, and at last as in the scene's tree.
class Sorted : public Component {
 public:
  engine::SortingLayer SortingLayer = engine::SortingLayer::Main;
  int Order = 0;  // Higher is in front.

  void Describe(Fields& f) override;
  void OnEnable() override;

 private:
  friend class WorldPass;
  std::uint32_t rank_ = 0;
};

// Sorts the renderers of its subtree as one; among themselves they go by layer and order. A group inside another is
// sorted on its own.
class SortingGroup : public Sorted {};

}  // namespace engine
