#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// An SVG file taken apart into the pieces that are rasterised one by one.
class SvgDocument {
 public:
  struct Piece {
    std::string Id;
    std::string Parent;
    std::vector<float> Pivot;
    bool Hidden = false;
    std::string Markup;  // The piece's elements inside the groups that wrap them.
  };

  // Throws std::runtime_error, saying what is wrong and on which line.
  explicit SvgDocument(std::string_view text);

  // The window of a piece, out of the whole drawing stretched to `width` x `height` pixels.
  Bitmap Rasterise(const Piece& piece, int width, int height, PixelRect window) const;

  float Width = 0;
  float Height = 0;
  std::vector<float> Pivot;   // data-pivot, or empty.
  std::vector<float> Slice;   // data-slice, or empty.
  std::vector<Piece> Pieces;  // The parts of a figure, or one piece without an id that holds the whole drawing.

 private:
  std::string gradients_;
};

}  // namespace engine
