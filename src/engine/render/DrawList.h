#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

struct AtlasPage;

// A frame, ready for the graphics card or the software rasteriser: triangles in pixels from the top left.
struct DrawList {
  struct Vertex {
    float x, y;
    Pixel Tint;
    float u, v;  // 0 to 1 across the page.
  };
  // One draw call. Its indices count from its first vertex.
  struct Batch {
    AtlasPage* Page;
    int FirstVertex, VertexCount;
    int FirstIndex, IndexCount;
  };

  // Draws what the graphics card would.
  Bitmap Rasterise() const;

  int Width = 0;
  int Height = 0;
  Pixel Background{};
  std::vector<Batch> Batches;
  // These only grow; the batches say how much of them is in use.
  std::vector<Vertex> Vertices;
  std::vector<int> Indices;
};

}  // namespace engine
