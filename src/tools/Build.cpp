/*
 * Returns two macros that must be defined when this is compiled.
 */
#include "tools/Build.h"

namespace build {

const char* ContentFolder() { return FEVERDELVE_CONTENT; }
const char* Version() { return FEVERDELVE_VERSION; }

}  // namespace build
