#pragma once

#include <SDL_cpuinfo.h>

namespace engine {

// SDL works out the processor's features on first use, without a lock, by clearing them and adding each one found. A
// thread that asks meanwhile hears of none, and SDL's audio converters then choose nothing: the first clip decoded
// was now and then "unrecognised". So they are worked out on the game's thread before a thread of ours starts.
inline void PrepareSdlForThreads() { SDL_HasSSE2(); }

}  // namespace engine
