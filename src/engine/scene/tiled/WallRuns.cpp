#include "engine/scene/tiled/WallRuns.h"

namespace engine::tiled {

std::vector<WallRun> FindWallRuns(const std::vector<bool>& solid, int columns) {
  const int rows = static_cast<int>(solid.size()) / columns;
  const auto inside = [&](int x, int y) { return x >= 0 && x < columns && y >= 0 && y < rows; };
  const auto isSolid = [&](int x, int y) { return inside(x, y) && solid[static_cast<std::size_t>(y) * columns + x]; };
  const auto isOpen = [&](int x, int y) { return inside(x, y) && !isSolid(x, y); };

  std::vector<WallRun> runs;
  // Follows the run that starts at a cell in the direction (dx, dy), and keeps it when a long side is bare.
  const auto follow = [&](int x, int y, int dx, int dy) {
    if (!isSolid(x, y) || isSolid(x - dx, y - dy)) return;
    int length = 0;
    bool bare = false;
    for (int cx = x, cy = y; isSolid(cx, cy); cx += dx, cy += dy, ++length)
      bare = bare || isOpen(cx + dy, cy + dx) || isOpen(cx - dy, cy - dx);
    if (bare) runs.push_back({x, y, dx ? length : 1, dy ? length : 1});
  };
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x) {
      follow(x, y, 1, 0);
      follow(x, y, 0, 1);
    }
  return runs;
}

}  // namespace engine::tiled
