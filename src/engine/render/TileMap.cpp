/*
 * Turns coordinates into cells and cells into tiles, both for drawing and for testing what is
 * solid. CellOf bounds a coordinate, and TileAt looks up the tile while turning upward rows into
 * the stored order from the top. All of this happens in the node's own space, where a cell is one
 * unit.
 */
#include "engine/render/TileMap.h"

#include "engine/base/Fields.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<TileMap> registered{"TileMap"};

// In cells; far more than any camera shows.
constexpr int kSurroundReach = 64;
// Neighbours overlap by a hundredth of a pixel, so that rounding never opens a gap between them.
constexpr float kOverlap = 0.0001f;

// The cell that holds a coordinate, within limits. NaN gives the first.
int CellOf(float at, int first, int last) {
  // The limits come before the cast, since casting a float that no int can hold is undefined.
  // Rounding down puts -0.5 in cell -1, not 0.
  return static_cast<int>(std::floor(std::fmin(std::fmax(at, static_cast<float>(first)), static_cast<float>(last))));
}

Transform CentredOn(const TileMap::Tile& tile, Vec2 corner) {
  const Vec2 flip{tile.FlipX ? -1 : 1, tile.FlipY ? -1 : 1};
  // Without other flips (x, y) goes to (-y, -x). The sides swap too, so a tile of 2 by 1 is
  // centred as one of 1 by 2.
  if (tile.FlipDiagonal) return {{0, -flip.y}, {-flip.x, 0}, corner + Vec2{tile.Size.y, tile.Size.x} / 2.0f};
  return {{flip.x, 0}, {0, flip.y}, corner + tile.Size / 2.0f};
}

}  // namespace

void TileMap::Tile::Describe(Fields& f) {
  f("Sprite", Sprite);
  f("Size", Size);
  f("Solid", Solid);
  f("FlipX", FlipX);
  f("FlipY", FlipY);
  f("FlipDiagonal", FlipDiagonal);
}

void TileMap::Describe(Fields& f) {
  Renderer::Describe(f);
  f("Tiles", Tiles);
  f("Columns", Columns);
  f("Cells", Cells);
  f("Surround", Surround);
}

bool TileMap::IsSolid(Vec2 point) const {
  const Vec2 local = GetNode()->World().Unapply(point);
  // The limits leave one cell beyond each edge, so a point off the map stays recognisable. A map
  // without rows is solid everywhere, and TileAt isn't reached.
  const int column = CellOf(local.x, -1, Columns), row = CellOf(local.y, -1, Rows());
  if (column < 0 || column >= Columns || row < 0 || row >= Rows()) return true;
  const Tile* tile = TileAt(column, row);
  return tile && tile->Solid;
}

void TileMap::Draw(Painter& painter) {
  if (Rows() == 0) return;
  Vec2 largest{1};
  for (const Tile& tile : Tiles) largest = {std::max(largest.x, tile.Size.x), std::max(largest.y, tile.Size.y)};
  const Box view = painter.VisibleBox();
  // A larger tile can start before the view and still reach into it: with a width of 3 and a view
  // from 10, the columns from 8 on count.
  const Vec2 from = view.Min - largest + 1.0f;
  const int margin = Surround ? kSurroundReach : 0;
  // The first cell may lie one past the last, so a view wholly to the right of or above the grid
  // gives an empty loop.
  const int left = CellOf(from.x, -margin, Columns + margin), right = CellOf(view.Max.x, -margin, Columns + margin - 1);
  const int bottom = CellOf(from.y, -margin, Rows() + margin), top = CellOf(view.Max.y, -margin, Rows() + margin - 1);

  // From the top down, so that a tall tile covers the one behind it.
  for (int row = top; row >= bottom; --row)
    for (int column = left; column <= right; ++column) {
      const Tile* tile = TileAt(column, row);
      if (!tile) continue;
      const Painter::Scope scope(painter);
      painter.Concat(CentredOn(*tile, Vec2(column, row)));
      const Vec2 half = tile->Size / 2.0f + kOverlap;
      painter.DrawStretched(tile->Sprite, {-half, half}, Color, Material);
    }
}

void TileMap::Prewarm() const {
  for (const Tile& tile : Tiles) tile.Sprite.Prewarm();
}

const TileMap::Tile* TileMap::TileAt(int column, int row) const {
  // Needs at least one row. With 3 rows of 4 columns, row 0 and column 1 give index 9, in the last
  // stored row.
  const int index = (Rows() - 1 - std::clamp(row, 0, Rows() - 1)) * Columns + std::clamp(column, 0, Columns - 1);
  const int number = Cells[static_cast<size_t>(index)];
  return number >= 1 && number <= std::ssize(Tiles) ? &Tiles[static_cast<size_t>(number - 1)] : nullptr;
}

}  // namespace engine
