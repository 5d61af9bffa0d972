#pragma once

#include <cstdint>

namespace bench {

// How often this thread has asked the heap for memory, through new or malloc, in our code or in a library's.
int64_t Allocations();

}  // namespace bench
