/*
 * Gets a file name from a setting, loads that JSON and fills the fields, all under one guard, so a
 * failure does not reach the caller.
 */
#include "game/services/Catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"

void ReadCatalogue(std::string_view setting, const engine::Fields& fields) {
  engine::Log::Guard([&] {
    const std::string file = engine::Settings::Get(setting) + ".json";
    const engine::Json json = engine::LoadJson(file);
    fields.Read({json, file});
  });
}
