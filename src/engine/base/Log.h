#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

// The engine's log. Errors go to standard error; the other lines only when FEVERDELVE_VERBOSE is set.
class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Listener = std::function<void(Level, std::string_view)>;

  static void Info(std::string_view text) { Write(Level::Info, text); }
  static void Warning(std::string_view text) { Write(Level::Warning, text); }
  static void Error(std::string_view text) { Write(Level::Error, text); }

  template <class First, class... Rest>
  static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
  }

  // While a listener is set, it gets every line and nothing is printed.
  static void SetListener(Listener listener);
  // How many errors have been logged since the program started, with a listener or without.
  static int Errors();

  // Runs game code that the engine calls: what it throws is logged, and the frame goes on.
  template <class Function>
  static void Guard(Function&& function) {
    try {
      function();
    } catch (const std::exception& error) {
      Error(error.what());
    }
  }

 private:
  static void Write(Level level, std::string_view text);
};

}  // namespace engine
