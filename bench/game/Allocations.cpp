#include "Allocations.h"

#include <cstddef>

namespace {

constinit thread_local int64_t count = 0;

}  // namespace

int64_t bench::Allocations() { return count; }

extern "C" {

#ifdef __SANITIZE_ADDRESS__

// The sanitizer has taken malloc for itself, and calls this from it.
void __sanitizer_malloc_hook(const volatile void*, size_t) { ++count; }

#else

// A program's own malloc comes before the C library's, for every library that it loads.
// NOLINTBEGIN(bugprone-reserved-identifier): these are the C library's names for its own allocator.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t items, size_t size);
void* __libc_realloc(void* old, size_t size);
// NOLINTEND(bugprone-reserved-identifier)

void* malloc(size_t size) noexcept { return ++count, __libc_malloc(size); }
void* calloc(size_t items, size_t size) noexcept { return ++count, __libc_calloc(items, size); }
void* realloc(void* old, size_t size) noexcept { return ++count, __libc_realloc(old, size); }

#endif
}
