#pragma once

#include "tools/check/Problems.h"

namespace check {

// A table whose lookups return one row reads only the first of the rows with the same key, so each later one is a
// fault that names both. Spoken lines and drop tables hold several rows for a key on purpose, to draw among them.
// And the stages form a chain from 1 that ends where an id is missing, so every stage beyond a gap is never played.
void CheckKeys(const Context& context);

}  // namespace check
