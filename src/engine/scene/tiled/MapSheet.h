#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/FieldSource.h"

namespace engine::tiled {

// A member that Tiled leaves out when it has its usual value.
template <class T>
T Optional(const FieldSource& object, std::string_view key, T usual = {}) {
  const auto member = object.Find(key);
  return member ? member->Get<T>() : usual;
}

// The class of a tile or an object. Versions of Tiled differ in what they call it.
std::string ClassOf(const FieldSource& thing);
// What Tiled calls that field where the class came from: "Type" up to version 1.8, "Class" after.
std::string_view ClassField(const FieldSource& thing);

struct Tile {
  std::string Sprite;
  std::string Class;
  std::string_view ClassField;
  Vec2 Size{1};  // in cells
  bool Solid = false;
};

// A tile as a cell or an object shows it. The diagonal flip comes first.
struct PlacedTile {
  const Tile& Is;
  bool FlipX, FlipY, FlipDiagonal;
};

// What the layers of a map share: its grid and its tilesets.
class MapSheet {
 public:
  MapSheet(const FieldSource& map, const std::string& file);

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  Vec2 ToCells(Vec2 pixels) const { return pixels / cellPixels_; }
  // Tiled measures down from the top, the world up from the bottom.
  Vec2 ToWorld(Vec2 pixels) const { return {ToCells(pixels).x, static_cast<float>(rows_) - ToCells(pixels).y}; }
  // A layer's node before anything is put into it.
  Json LayerNode(const FieldSource& layer) const;

  // Fails for a number that names no tile.
  PlacedTile TileOf(const FieldSource& number) const;

 private:
  void AddTileset(const FieldSource& tileset, const std::string& file, int64_t firstNumber);

  int columns_, rows_;
  Vec2 cellPixels_;
  std::map<int64_t, Tile> tiles_;
};

}  // namespace engine::tiled
