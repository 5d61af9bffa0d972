/*
 * Reads what a map's layers have in common: the grid's size and the tiles of its tilesets,
 * embedded or in files of their own. The constructor checks the map and gathers the tiles under
 * their map-wide numbers. After that the sheet is only read, and TileOf resolves the numbers that
 * cells and objects carry.
 */
#include "engine/scene/tiled/MapSheet.h"

#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/Content.h"
#include "engine/scene/tiled/MapProperties.h"

namespace engine::tiled {
namespace {

int ReadSize(const FieldSource& size, int largest) {
  const int value = size.Get<int>();
  if (value < 1 || value > largest) size.Fail(fmt::format("expected a number from 1 to {}", largest));
  return value;
}

Vec2 ReadPixels(const FieldSource& object, std::string_view width, std::string_view height) {
  constexpr int kMostPixels = 4096;
  return {ReadSize(object.At(width), kMostPixels), ReadSize(object.At(height), kMostPixels)};
}

// Tiled names files relative to the one that uses them.
std::filesystem::path Beside(const std::string& file, const FieldSource& relative) {
  return (std::filesystem::path(file).parent_path() / relative.Get<std::string>()).lexically_normal();
}

constexpr int kMostCells = 512;

}  // namespace

// A "type" that is present wins over "class", even when empty. ClassField has to test in the same
// order, or messages would name the wrong field.
std::string ClassOf(const FieldSource& thing) { return Optional(thing, "type", Optional<std::string>(thing, "class")); }

std::string_view ClassField(const FieldSource& thing) { return thing.Find("type") ? "Type" : "Class"; }

// The cell size has to be set before the body runs, since AddTileset measures images in cells.
MapSheet::MapSheet(const FieldSource& map, const std::string& file)
    : columns_(ReadSize(map.At("width"), kMostCells)),
      rows_(ReadSize(map.At("height"), kMostCells)),
      cellPixels_(ReadPixels(map, "tilewidth", "tileheight")) {
  if (map.At("orientation").Get<std::string>() != "orthogonal") map.At("orientation").Fail("expected \"orthogonal\"");
  if (Optional<bool>(map, "infinite")) map.At("infinite").Fail("a map needs a fixed size");

  const FieldSource tilesets = map.At("tilesets");
  for (size_t i = 0; i < tilesets.Count(); ++i) {
    const FieldSource entry = tilesets.At(i);
    const int firstNumber = entry.At("firstgid").Get<int>();
    const auto source = entry.Find("source");
    if (!source) {
      AddTileset(entry, file, firstNumber);
      continue;
    }
    const std::string tilesetFile = Beside(file, *source).generic_string();
    if (!Content::Exists(tilesetFile)) source->Fail(fmt::format("there is no file \"{}\"", tilesetFile));
    // This document lives for one round of the loop; what is kept of it are the copies that
    // AddTileset puts into tiles_.
    const Json tileset = LoadJson(tilesetFile);
    AddTileset(FieldSource(tileset, tilesetFile), tilesetFile, firstNumber);
  }
}

// Tile ids count within their tileset, so id 4 in a tileset that starts at 33 is number 37 in the
// map. Image paths are resolved against `file`, which is the map itself for an embedded tileset:
// "../../Art/Wall.png" in "Stages/Tiles/Set.tsj" gives the sprite "Art/Wall".
void MapSheet::AddTileset(const FieldSource& tileset, const std::string& file, int64_t firstNumber) {
  if (tileset.Find("image")) tileset.Fail("a tileset has to be a collection of images");
  const FieldSource tiles = tileset.At("tiles");
  for (size_t i = 0; i < tiles.Count(); ++i) {
    const FieldSource tile = tiles.At(i);
    tiles_[firstNumber + tile.At("id").Get<int>()] = {
        .Sprite = Beside(file, tile.At("image")).replace_extension().generic_string(),
        .Class = ClassOf(tile),
        .ClassField = ClassField(tile),
        .Size = ToCells(ReadPixels(tile, "imagewidth", "imageheight")),
        .Solid = FindProperty<bool>(tile, "Solid").value_or(false)};
  }
}

Json MapSheet::LayerNode(const FieldSource& layer) const {
  // An offset is a distance, so its y is only negated and not measured from the map's top as in
  // ToWorld. With 32 pixel cells, 16 pixels down is -0.5.
  const Vec2 offset = ToCells({Optional<float>(layer, "offsetx"), Optional<float>(layer, "offsety")});
  return {{"Position", {offset.x, -offset.y}}};
}

PlacedTile MapSheet::TileOf(const FieldSource& number) const {
  constexpr uint64_t kFlipX = 1u << 31, kFlipY = 1u << 30, kFlipDiagonal = 1u << 29;
  if (!number.Value().is_number_unsigned()) number.Fail("expected the number of a tile");
  const auto bits = number.Value().get<uint64_t>();
  // The top three of 32 bits are flips, so 2147483653 is tile 5 flipped in x. The mask has 64 bits
  // and keeps anything higher, so a number that is too large is not cut down to a valid one.
  const auto tile = tiles_.find(static_cast<int64_t>(bits & ~(kFlipX | kFlipY | kFlipDiagonal)));
  if (tile == tiles_.end()) number.Fail("no tileset has this tile");
  // Refers into tiles_, so the result must not outlive the sheet.
  return {tile->second, (bits & kFlipX) != 0, (bits & kFlipY) != 0, (bits & kFlipDiagonal) != 0};
}

}  // namespace engine::tiled
