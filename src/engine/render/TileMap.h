#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A grid of tiles, one unit each, with its lower left corner on the node. Only the cells in view are drawn.
class TileMap : public Renderer {
 public:
  struct Tile {
    engine::Sprite Sprite;
    Vec2 Size{1};  // In cells, from the cell's lower left corner.
    bool Solid = false;
    bool FlipX = false;
    bool FlipY = false;
    bool FlipDiagonal = false;  // Swaps the upper right and lower left corners, before the other flips.

    void Describe(Fields& f);
  };

  std::vector<Tile> Tiles;
  int Columns = 0;
  std::vector<int> Cells;  // Rows from the top. 1 is the first of the Tiles, and 0 is none.
  bool Surround = false;   // The outermost cells repeat beyond the edge, so the camera never looks past the map.

  int Rows() const { return Columns > 0 ? static_cast<int>(Cells.size()) / Columns : 0; }
  // Whether this point of the world lies in a solid cell, or off the map. The colliders are on child nodes.
  bool IsSolid(Vec2 point) const;

  void Describe(Fields& f) override;
  void Draw(Painter& painter) override;
  void Prewarm() const override;

 private:
  // Rows count upward here. Beyond the edge it gives the nearest cell's tile.
  const Tile* TileAt(int column, int row) const;
};

}  // namespace engine
