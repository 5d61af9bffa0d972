#pragma once

#include "engine/base/Enum.h"
#include "engine/render/Figure.h"

namespace engine {

enum class ImageMode {
  Stretch,  // Over the rectangle; a sliced sprite keeps its borders.
  Fit,      // As large as fits without changing its shape.
  Native,   // At the size it was drawn, with its pivot on the node.
  FillX,    // Stretched, and shown from the left up to Fill.
  FillY,    // The same from the foot.
  Radial,   // The same clockwise from twelve o'clock.
};
EnumTable EnumNames(ImageMode);

// A sprite in a node's rectangle. Without a sprite a stretched image is a plain box, and any other is nothing.
class Image final : public Figure {
 public:
  ImageMode Mode = ImageMode::Stretch;
  float Fill = 1;       // 0 to 1, for the last three modes.
  bool Blocks = false;  // Whether touches stop here.

  void Describe(Fields& f) override;
  void Draw(Painter& painter) override;

 private:
  void DrawOver(const Box& box, Painter& painter) const;
  void DrawRadial(const Box& box, float fill, Painter& painter) const;
};

}  // namespace engine
