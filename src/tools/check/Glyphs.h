#pragma once

#include <string>
#include <string_view>

#include "tables/Enums.h"
#include "tools/check/Problems.h"

namespace check {

// Every text of the text table has each of its characters in the typeface that its language uses.
void CheckTextGlyphs(const Context& context);

// The characters of `text` that the game would not draw in that typeface, or "" when there are none. ASCII always
// comes from the first typeface, as the game draws it.
std::string MissingGlyphs(std::string_view text, std::string_view face);
// The typeface of a language's texts.
const std::string& FaceOf(table::Language language);

}  // namespace check
