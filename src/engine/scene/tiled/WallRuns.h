#pragma once

#include <vector>

namespace engine::tiled {

// A rectangle of cells, by its upper left one.
struct WallRun {
  int Column, Row, Columns, Rows;
};

// Covers the solid cells that touch open ones, so that each straight stretch of wall is the side of a single
// rectangle and leaves no seam for a sliding body to catch on. The rectangles overlap at corners.
// `solid` holds the rows from the top.
std::vector<WallRun> FindWallRuns(const std::vector<bool>& solid, int columns);

}  // namespace engine::tiled
