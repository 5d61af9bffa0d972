/*
 * Counts errors, then passes each line to the listener or, without one, to standard error.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

Log::Listener currentListener;
int errors = 0;

}  // namespace

void Log::SetListener(Listener listener) { currentListener = std::move(listener); }

int Log::Errors() { return errors; }

void Log::Write(Level level, std::string_view text) {
  if (level == Level::Error) ++errors;
  if (currentListener) return currentListener(level, text);
  // Read once, at the first line that finds no listener; later changes to the environment have no
  // effect.
  static const bool verbose = std::getenv("FEVERDELVE_VERBOSE") != nullptr;
  if (level != Level::Error && !verbose) return;
  const char* prefix = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
  // A string_view need not end in a zero, so its length goes along.
  std::fprintf(stderr, "%s: %.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

}  // namespace engine
