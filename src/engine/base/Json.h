#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace engine {

// Objects keep the order of their keys: it is the order of a node's children and components.
using Json = nlohmann::ordered_json;

// Throws a ContentError that names `file` and the line.
Json ParseJson(std::string_view text, std::string_view file);

// Reads and parses a content file such as "Layers.json". Throws a ContentError when it is missing, too.
Json LoadJson(std::string_view file);

}  // namespace engine
