#pragma once

#include <string_view>

#include "tools/check/Problems.h"

namespace check {

// Loads a template or a map, which reports what its loader finds wrong, and then follows what each of its
// components names: resource paths, sound keys, icons, text keys, typefaces, and rows of the tables. A label
// with a text of its own must have its glyphs in every language.
void CheckTemplate(std::string_view path, const Context& context);

}  // namespace check
