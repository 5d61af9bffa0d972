#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace engine {

// The JSON of templates, before it becomes nodes.
class TemplateFiles {
 public:
  static std::string FileOf(std::string_view path);
  static bool Exists(std::string_view path);
  // The template with every "Extends" in it worked out. Throws a ContentError.
  static const Json& Expand(std::string_view path);
};

}  // namespace engine
