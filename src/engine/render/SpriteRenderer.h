#pragma once

#include "engine/render/Figure.h"

namespace engine {

// A sprite in the world, with its pivot on the node.
class SpriteRenderer : public Figure {
 public:
  Vec2 Size{0};  // World units. When set, the sprite is stretched (or nine-sliced) to it, about the same pivot.

  void Describe(Fields& f) override;
  void Draw(Painter& painter) override;
  bool MayShowIn(const Box& world) const override;

 private:
  // In sprite pixels.
  Box Bounds() const;
};

}  // namespace engine
