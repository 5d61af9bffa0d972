#pragma once

#include <string>
#include <string_view>

namespace engine {

// The authored settings in content/settings.json: one flat object of texts.
class Settings {
 public:
  // A setting that is missing is logged as an error and reads as the empty text.
  static std::string Get(std::string_view name);
};

}  // namespace engine
