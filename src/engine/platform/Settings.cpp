/*
 * Looks up one named text in the settings file. A ContentError on the way, from loading the file
 * to converting the value, is logged and becomes an empty text, so callers needn't catch it.
 */
#include "engine/platform/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/Content.h"
#include "engine/base/FieldSource.h"
#include "engine/base/Log.h"

namespace engine {

std::string Settings::Get(std::string_view name) {
  constexpr std::string_view kFile = "settings.json";
  try {
    const Json settings = LoadJson(kFile);
    const FieldSource source{settings, kFile};
    return source.At(name).Get<std::string>();
  } catch (const ContentError& error) {
    Log::Error(error.what());
    return {};
  }
}

}  // namespace engine
