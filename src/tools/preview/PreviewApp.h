#pragma once

#include <string_view>

namespace engine {
class Engine;
}

// Starts an application that has the tables and nothing else, so that labels show their texts in that language.
void StartPreviewApp(engine::Engine& run, std::string_view language);
