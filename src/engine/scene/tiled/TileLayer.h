#pragma once

#include "engine/scene/tiled/MapSheet.h"

namespace engine::tiled {

// The node of a tile layer: a TileMap drawn at `order`, with a child for each wall that its solid tiles make.
Json ReadTileLayer(const FieldSource& layer, const MapSheet& sheet, int order);

}  // namespace engine::tiled
