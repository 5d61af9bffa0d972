#pragma once

#include <string>

#include "engine/base/Json.h"

namespace engine {

// Reads a map of the Tiled editor, such as "Stages/Stage1.tmj", as the JSON of a template (see docs/stages.md).
// A tile is one world unit, and the map's lower left corner is the origin. Throws a ContentError.
Json ReadTiledMap(const std::string& file);

}  // namespace engine
