#pragma once

#include "engine/scene/tiled/MapSheet.h"

namespace engine::tiled {

// The node of an object layer, with a descendant for each object.
Json ReadObjectLayer(const FieldSource& layer, const MapSheet& sheet);

}  // namespace engine::tiled
