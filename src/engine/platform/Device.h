#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Device {
 public:
  // The same at every start on this machine, and of no use for recognising the machine elsewhere.
  static std::string UniqueId();
  // The player's preferred language as a two-letter ISO 639 code, such as "ko"; "en" when the system names none.
  static std::string SystemLanguage();
  // For the rest of this run, the system's language is `language`. Tests stand in for a desktop in this way.
  static void OverrideSystemLanguage(std::string language);
  static void SetScreenSleep(bool allowed);
  // The per-user folder for a game's saves; empty when the system has none.
  static std::filesystem::path UserDataFolder(const std::string& gameName);
};

}  // namespace engine
