/*
 * Thickens a glyph by stamping a soft disc for every pixel that has any coverage. It first finds
 * the bounds of the covered pixels, so the result is no larger than the shape and its rim need. A
 * blank source gives an empty Coverage.
 */
#include "engine/ui/Coverage.h"

#include <algorithm>
#include <cmath>

namespace engine {

Coverage Coverage::Grown(const Source& source, float radius) {
  const auto at = [&](int x, int y) { return source.Alpha[y * source.Pitch + x]; };
  int left = source.Width, right = -1, top = source.Height, bottom = -1;
  for (int y = 0; y < source.Height; ++y)
    for (int x = 0; x < source.Width; ++x)
      if (at(x, y) > 0) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = y;
      }
  if (right < 0) return {};

  // A partly covered pixel's edge lies that much nearer, so each one stamps a disc whose rim fades over one pixel.
  const int reach = static_cast<int>(std::ceil(radius));
  const int side = 2 * reach + 1;
  // With a radius of 1.5 the disc holds 382 at its centre, 127 one pixel away and -127 two away,
  // so a full pixel of 255 leaves 128 there.
  std::vector<int> disc;
  for (int y = -reach; y <= reach; ++y)
    for (int x = -reach; x <= reach; ++x) disc.push_back(static_cast<int>((radius - std::hypot(x, y)) * 255));

  // Covered columns 3 to 7 with a reach of 2 give a left of 1 and a width of 7 - 3 + 5 = 9.
  Coverage grown{left - reach, top - reach, right - left + side, bottom - top + side, {}};
  grown.Alpha.resize(grown.Width * grown.Height);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const int alpha = at(x, y);
      for (int row = 0; row < side && alpha > 0; ++row) {
        uint8_t* out = &grown.Alpha[(y - top + row) * grown.Width + x - left];
        // The lower bound is what is there already, so overlapping discs keep the highest value
        // and never darken each other.
        for (int i = 0; i < side; ++i) out[i] = std::clamp<int>(alpha + disc[row * side + i], out[i], 255);
      }
    }
  return grown;
}

}  // namespace engine
