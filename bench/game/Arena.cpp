/*
 * Generates a square tile map as JSON text, puts it in place of one stage's file, and stores a
 * settled save record for that same stage, so that the two agree on where play begins.
 */
#include "Arena.h"

#include <fmt/format.h>

#include <vector>

#include "engine/base/Content.h"
#include "tools/driver/PreparedSave.h"

namespace bench {
namespace {

constexpr int kStage = 2;  // the first that opens without a cut scene
constexpr int kSide = 64;
constexpr int kTilePixels = 112;
constexpr int kFloorTiles = 4;

std::string Map() {
  std::vector<int> floor(kSide * kSide);
  // Adding the row number shifts the pattern by one tile per row: row 0 begins 1, 2, 3, 4 and row
  // 1 (i = 64) begins 2, 3, 4, 1. Ids start at firstgid, as 0 would be an empty cell.
  for (int i = 0; i < kSide * kSide; ++i) floor[i] = 1 + (i + i / kSide) % kFloorTiles;
  // Doubled braces are fmt's escape for literal ones.
  return fmt::format(
      R"({{"orientation": "orthogonal", "infinite": false, "width": {0}, "height": {0}, "tilewidth": {1}, "tileheight": {1},
      "properties": [{{"name": "Template", "type": "string", "value": "Actors/Stage/Root"}}],
      "tilesets": [{{"firstgid": 1, "source": "Tilesets/Cellar.tsj"}}],
      "layers": [
        {{"name": "Floor", "type": "tilelayer", "width": {0}, "height": {0}, "data": [{2}], "properties": [
          {{"name": "TileMap.SortingLayer", "type": "string", "value": "Floor"}}]}},
        {{"name": "PlayerStart", "type": "objectgroup", "objects": [
          {{"id": 1, "name": "Start", "type": "Actors/Stage/Checkpoint", "x": {3}, "y": {3}, "point": true}}]}}]}})",
      kSide, kTilePixels, fmt::join(floor, ","), kSide * kTilePixels / 2);
}

}  // namespace

void StartInArena() {
  engine::Content::Override(fmt::format("Stages/Stage{}.tmj", kStage), Map());
  driver::StoreRecord(driver::SettledRecord(kStage));
}

}  // namespace bench
