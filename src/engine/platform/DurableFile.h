#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

// Replaces `file` so that a crash or a power cut at any moment leaves the old or the new text, whole.
// The old text, if there is one, becomes `previous`. After a failure `file` is as it was.
std::error_code ReplaceDurably(const std::filesystem::path& file, const std::filesystem::path& previous,
                               std::string_view text);

}  // namespace engine
