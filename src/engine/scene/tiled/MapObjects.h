#pragma once

#include "engine/scene/tiled/MapSheet.h"

namespace engine::tiled {

// The node of an object layer, with a descendant for each object. `place` names the layer's node in its map, such as
// "Stages/Stage1.tmj: Stage1/Spawners".
Json ReadObjectLayer(const FieldSource& layer, const MapSheet& sheet, std::string_view place);

}  // namespace engine::tiled
