#pragma once

#include <memory>

namespace engine {

namespace detail {
void DropAtEndOfRun(void (*drop)());
// Drops every per-run state, the newest first.
void EndRun();

template <class T>
inline std::unique_ptr<T> perRunState;
}  // namespace detail

// The one T of this run of the engine: made on first use, dropped when the Engine is. Keeping state here and
// not in statics is what lets a test start the game twice in one process.
template <class T>
T& PerRun() {
  if (!detail::perRunState<T>) [[unlikely]] {
    detail::perRunState<T> = std::make_unique<T>();
    detail::DropAtEndOfRun([] { detail::perRunState<T>.reset(); });
  }
  return *detail::perRunState<T>;
}

}  // namespace engine
