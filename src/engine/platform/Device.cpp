#include "engine/platform/Device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <optional>

#include "engine/base/PerRun.h"
#include "engine/platform/Crypto.h"

namespace engine {
namespace {

struct StandIn {
  std::optional<std::string> Language;
};

}  // namespace

std::string Device::UniqueId() {
  std::string machine;
  std::ifstream{"/etc/machine-id"} >> machine;
  if (machine.empty()) machine = std::to_string(::gethostid());
  return fmt::format("{:02x}", fmt::join(crypto::Md5("device:" + machine), ""));
}

std::string Device::SystemLanguage() {
  if (const auto& standIn = PerRun<StandIn>().Language) return *standIn;
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales{SDL_GetPreferredLocales(), &SDL_free};
  // The plain "C" locale is reported as if it were a language.
  return locales && locales->language && SDL_strlen(locales->language) == 2 ? locales->language : "en";
}

void Device::OverrideSystemLanguage(std::string language) { PerRun<StandIn>().Language = std::move(language); }

void Device::SetScreenSleep(bool allowed) { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

std::filesystem::path Device::UserDataFolder(const std::string& gameName) {
  const std::unique_ptr<char, decltype(&SDL_free)> path{SDL_GetPrefPath("", gameName.c_str()), &SDL_free};
  return path ? path.get() : "";
}

}  // namespace engine
