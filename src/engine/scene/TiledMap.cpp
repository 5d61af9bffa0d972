/*
 * Turns a map document into template JSON in one pass. The map's own properties go on the root
 * first, then each layer becomes a child under its own name. MapSheet is built before the layers,
 * because both layer readers take grid and tile data from it.
 */
#include "engine/scene/TiledMap.h"

#include <fmt/core.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/scene/tiled/MapObjects.h"
#include "engine/scene/tiled/MapProperties.h"
#include "engine/scene/tiled/TileLayer.h"

namespace engine {

Json ReadTiledMap(const std::string& file) {
  const Json document = LoadJson(file);
  const FieldSource map(document, file);
  const tiled::MapSheet sheet(map, file);

  Json root = Json::object();
  // "Template" is reserved in the next call because it is used up here as the root's Extends.
  if (const auto base = tiled::FindProperty<std::string>(map, "Template")) root["Extends"] = *base;
  tiled::ApplyProperties(map, "Template", root);

  // The root node is named as the template builder names it, after the map's file.
  const std::string mapName = std::filesystem::path(file).stem().string();
  const FieldSource layers = map.At("layers");
  std::set<std::string> names;
  for (size_t i = 0; i < layers.Count(); ++i) {
    const FieldSource layer = layers.At(i);
    const auto name = layer.At("name").Get<std::string>();
    if (!names.insert(name).second) layer.Fail("another layer has this name");

    const auto type = layer.At("type").Get<std::string>();
    // The order counts object layers too: tile, object, tile gives orders 0 and 2.
    if (type == "tilelayer")
      root["Children"][name] = tiled::ReadTileLayer(layer, sheet, static_cast<int>(i));
    else if (type == "objectgroup")
      root["Children"][name] = tiled::ReadObjectLayer(layer, sheet, fmt::format("{}: {}/{}", file, mapName, name));
    else
      layer.Fail("only tile layers and object layers can be used");
  }
  return root;
}

}  // namespace engine
