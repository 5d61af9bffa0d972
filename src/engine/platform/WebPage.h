#pragma once

#include <string_view>

namespace engine {

// Opens an http or https address in the player's browser. Any other address is logged as an error and not opened:
// the system's opener would as readily start a program.
void OpenWebPage(std::string_view address);

}  // namespace engine
