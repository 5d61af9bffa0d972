#include "engine/services/desktop/EventLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Time.h"
#include "engine/platform/Preferences.h"

namespace engine {

void EventLog::Write(std::string_view service, std::string_view event, const EventParameters& parameters) {
  const std::filesystem::path folder = Preferences::Folder();
  if (folder.empty()) return;

  nlohmann::ordered_json entry{{"time", Time::DeviceClock().ToString()}, {"service", service}, {"event", event}};
  if (!parameters.empty()) entry["parameters"] = parameters;
  const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

  const std::filesystem::path file = folder / "events.jsonl";
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!error && size + line.size() > kMaxBytes) {
    std::filesystem::rename(file, folder / "events.previous.jsonl", error);
    if (error) return;
  }
  std::ofstream{file, std::ios::app | std::ios::binary} << line;
}

}  // namespace engine
