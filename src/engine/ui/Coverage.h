#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// How much of each pixel a glyph covers, cut to the glyph.
struct Coverage {
  struct Source {
    const uint8_t* Alpha;
    int Width, Height, Pitch;
  };

  int Left = 0, Top = 0;  // Its corner in the source, which it may reach out of.
  int Width = 0, Height = 0;
  std::vector<uint8_t> Alpha;

  // The source's shape, thickened by `radius` pixels with round corners: a bolder glyph, or its outline.
  static Coverage Grown(const Source& source, float radius);
};

}  // namespace engine
