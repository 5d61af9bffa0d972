/*
 * Turns a tile layer's grid into a TileMap component and wall colliders. One pass over the cells
 * builds a palette of the tiles in use, the cells' indices into it and a mask of solid cells.
 * FindWallRuns makes rectangles of that mask, and each becomes a child node.
 */
#include "engine/scene/tiled/TileLayer.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/scene/tiled/MapProperties.h"
#include "engine/scene/tiled/WallRuns.h"

namespace engine::tiled {
namespace {

Json Describe(const PlacedTile& tile) {
  return {{"Sprite", tile.Is.Sprite}, {"Size", {tile.Is.Size.x, tile.Is.Size.y}},
          {"Solid", tile.Is.Solid},   {"FlipX", tile.FlipX},
          {"FlipY", tile.FlipY},      {"FlipDiagonal", tile.FlipDiagonal}};
}

// A wall seen from the south hides some floor behind it; the lip keeps feet out of that strip.
Json WallNode(const WallRun& run, int rows, float lip) {
  // The lip is added at the top only. In a map of 10 rows, a run 4 wide and 1 high at column 2,
  // row 3 with a lip of 0.5 has the size (4, 1.5), its lower left corner at (2, 6) and its centre
  // at (4, 6.75).
  const Vec2 size = Vec2(run.Columns, run.Rows) + Vec2(0, lip);
  const Vec2 centre = Vec2(run.Column, rows - run.Row - run.Rows) + size / 2.0f;
  Json wall = {{"Layer", "Wall"}, {"Position", {centre.x, centre.y}}};
  wall["Components"]["BoxCollider"]["Size"] = {size.x, size.y};
  return wall;
}

}  // namespace

Json ReadTileLayer(const FieldSource& layer, const MapSheet& sheet, int order) {
  const FieldSource data = layer.At("data");
  if (data.IsText()) data.Fail("set the map's tile layer format to CSV");
  const size_t count = static_cast<size_t>(sheet.Columns()) * sheet.Rows();
  if (data.Count() != count) data.Fail(fmt::format("expected {} cells", count));

  Json tiles = Json::array();
  // Keyed by the raw number with its flip bits, so a flipped tile gets an entry of its own.
  // Indices start at 1, as 0 is an empty cell: 5, 0, 5, 7 becomes 1, 0, 1, 2.
  std::map<uint64_t, size_t> known;
  std::vector<size_t> cells(count);
  std::vector<bool> solid(count);
  for (size_t i = 0; i < count; ++i) {
    const FieldSource cell = data.At(i);
    if (cell.Value() == 0) continue;
    const PlacedTile tile = sheet.TileOf(cell);
    const auto [entry, isNew] = known.emplace(cell.Value().get<uint64_t>(), tiles.size() + 1);
    if (isNew) tiles.push_back(Describe(tile));
    cells[i] = entry->second;
    solid[i] = tile.Is.Solid;
  }

  Json node = sheet.LayerNode(layer);
  node["Components"]["TileMap"] = {
      {"SortingLayer", "Floor"}, {"Order", order}, {"Columns", sheet.Columns()}, {"Tiles", tiles}, {"Cells", cells}};

  constexpr size_t kMostWalls = 4000;
  const auto runs = FindWallRuns(solid, sheet.Columns());
  if (runs.size() > kMostWalls) data.Fail("the solid tiles make too many separate walls");
  const float lip = FindProperty<float>(layer, "Lip").value_or(0);
  for (size_t i = 0; i < runs.size(); ++i)
    node["Children"][fmt::format("Wall {}", i + 1)] = WallNode(runs[i], sheet.Rows(), lip);

  // Comes last so that a property can replace what was built above, as "TileMap.Order" does with
  // the order.
  ApplyProperties(layer, "Lip", node);
  return node;
}

}  // namespace engine::tiled
