#pragma once

#include <functional>
#include <string_view>

namespace core {

// A log channel whose three hooks the application sets. A line without a hook goes nowhere.
class Logger {
 public:
  using Hook = std::function<void(std::string_view)>;
  static inline Hook onLog, onWarring, onError;

  static void Log(std::string_view text) { Write(onLog, text); }
  static void Warring(std::string_view text) { Write(onWarring, text); }
  static void Error(std::string_view text) { Write(onError, text); }

 private:
  static void Write(const Hook& hook, std::string_view text) {
    if (hook) hook(text);
  }
};

}  // namespace core
