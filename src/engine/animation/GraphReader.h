#pragma once

#include "engine/animation/AnimatorGraph.h"
#include "engine/base/FieldSource.h"

namespace engine {

// Reads an animator file whose "Extends" has been merged in. Throws a ContentError.
AnimatorGraph ReadGraph(const FieldSource& file);

}  // namespace engine
