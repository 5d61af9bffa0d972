#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The length in seconds of an Ogg Vorbis file, read from its page headers without decoding. Nothing for other bytes.
std::optional<double> OggLength(std::string_view bytes);

}  // namespace engine
