/*
 * Draws a list's triangles in software. Rasterise() walks the batches in order and gives each
 * triangle to Fill(), which finds the pixels it covers row by row, reads the page through
 * Sample(), multiplies by the tint and blends the result over the target. Colours are
 * premultiplied floats from 0 to 255 on the way, and tints are factors from 0 to 1.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Atlas.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

// The four channels, worked on at once.
using Channels = float __attribute__((vector_size(16)));

inline Channels Widen(Pixel p) { return Channels{p.r * 1.0f, p.g * 1.0f, p.b * 1.0f, p.a * 1.0f}; }

// The cast cuts off the fraction, so the half makes it round: 99.6 becomes 100.1, then 100.
// Negative channels must be gone by now, as Fill() sees to.
inline Pixel Narrow(Channels c) {
  c = c > 255.0f ? 255.0f : c + 0.5f;
  using Byte = std::uint8_t;
  return {static_cast<Byte>(c[0]), static_cast<Byte>(c[1]), static_cast<Byte>(c[2]), static_cast<Byte>(c[3])};
}

// x and y count pixels of the page.
inline Channels Sample(const AtlasPage& page, float x, float y) {
  const Bitmap& image = page.Image;
  // A pixel's centre lies half a pixel in, so when filtering, x = 3 is midway between pixels 2 and
  // 3: 2.5 gives left 2 and across 0.5.
  const float shift = page.Smooth ? 0.5f : 0;
  x = std::clamp(x - shift, 0.0f, static_cast<float>(image.Width - 1));
  y = std::clamp(y - shift, 0.0f, static_cast<float>(image.Height - 1));
  const int left = static_cast<int>(x);
  const int top = static_cast<int>(y);
  const Pixel* first = &image.At(left, top);
  if (!page.Smooth) return Widen(*first);
  // In the last column or row the neighbour is the pixel itself, so nothing is read past the
  // image.
  const int right = left + 1 < image.Width ? 1 : 0;
  const int below = top + 1 < image.Height ? image.Width : 0;
  const float across = x - static_cast<float>(left);
  const Channels upper = Widen(first[0]) * (1 - across) + Widen(first[right]) * across;
  const Channels lower = Widen(first[below]) * (1 - across) + Widen(first[below + right]) * across;
  return upper + (lower - upper) * (y - static_cast<float>(top));
}

// The first pixel whose centre is at or past the coordinate. Triangles that share an edge thus share no pixel.
int FirstPixel(float at, int limit) {
  // An edge at 2.3 starts at pixel 2, whose centre is 2.5; one at 2.6 starts at pixel 3.
  return static_cast<int>(std::clamp(std::ceil(at - 0.5f), 0.0f, static_cast<float>(limit)));
}

// The two heights must differ. Fill() only asks about rows whose centre lies between them.
float EdgeAt(const Vertex& top, const Vertex& bottom, float y) {
  return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
}

void Fill(Bitmap& target, const AtlasPage& page, Vertex a, Vertex b, Vertex c) {
  // Sorts the corners from top to bottom, so that the side from a to c spans every row and the
  // other two sides meet at b.
  if (b.y < a.y) std::swap(a, b);
  if (c.y < b.y) std::swap(b, c);
  if (b.y < a.y) std::swap(a, b);
  // Twice the area, with a sign that depends on the winding. Either sign will do, as the weights
  // below are divided by it; a triangle with next to no area is dropped before that division.
  const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (!std::isfinite(area) || std::abs(area) < 1e-6f) return;
  const Channels tint = Widen(a.Tint) / 255, tintToB = Widen(b.Tint) / 255 - tint, tintToC = Widen(c.Tint) / 255 - tint;
  const auto pageWidth = static_cast<float>(page.Width), pageHeight = static_cast<float>(page.Height);

  for (int y = FirstPixel(a.y, target.Height), bottom = FirstPixel(c.y, target.Height); y < bottom; ++y) {
    const float centre = static_cast<float>(y) + 0.5f;
    const int one = FirstPixel(EdgeAt(a, c, centre), target.Width);
    const int other = FirstPixel(centre < b.y ? EdgeAt(a, b, centre) : EdgeAt(b, c, centre), target.Width);
    // Corner b may lie on either side of the long edge, so the two ends come in either order.
    for (int x = std::min(one, other), end = std::max(one, other); x < end; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - a.x, dy = centre - a.y;
      // The weights of b and c, with a having the rest: at a both are 0, and at b toB is 1 and toC
      // is 0.
      const float toB = (dx * (c.y - a.y) - dy * (c.x - a.x)) / area;
      const float toC = (dy * (b.x - a.x) - dx * (b.y - a.y)) / area;
      const Channels source = Sample(page, (a.u + (b.u - a.u) * toB + (c.u - a.u) * toC) * pageWidth,
                                     (a.v + (b.v - a.v) * toB + (c.v - a.v) * toC) * pageHeight) *
                              (tint + tintToB * toB + tintToC * toC);
      Pixel& pixel = target.At(x, y);
      // Premultiplied blending: a source alpha of 255 replaces the pixel, while 0 keeps all of it
      // and adds the source's colour as light.
      const Channels blended = source + Widen(pixel) * (1 - source[3] / 255);
      pixel = Narrow(blended > 0.0f ? blended : 0.0f);
    }
  }
}

}  // namespace

Bitmap DrawList::Rasterise() const {
  Bitmap target{Width, Height, Background};
  for (const Batch& batch : Batches) {
    // Indices count from the batch's own first vertex, so the pointer is moved there.
    const Vertex* vertices = &Vertices[batch.FirstVertex];
    for (int i = batch.FirstIndex; i < batch.FirstIndex + batch.IndexCount; i += 3) {
      Fill(target, *batch.Page, vertices[Indices[i]], vertices[Indices[i + 1]], vertices[Indices[i + 2]]);
    }
  }
  return target;
}

}  // namespace engine
