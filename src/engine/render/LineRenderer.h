#pragma once

#include "engine/render/Ribbon.h"

namespace engine {

// A line through a list of points.
class LineRenderer : public Ribbon {
 public:
  std::vector<Vec2> Points;
  bool WorldSpace = true;  // False when the points are local to the node.

  void Describe(Fields& f) override;
  void Draw(Painter& painter) override;
};

}  // namespace engine
