#pragma once

#include "tools/check/Problems.h"

namespace check {

// Every spoken line, in each language and in that language's typeface, makes a balloon that stands whole over the
// hero where the camera keeps him, below the bars at the top of the screen. A taller one is pushed down over the hero
// and whoever he talks to, or is cut off by the bars.
void CheckSpokenLines(const Context& context);

}  // namespace check
