#include "engine/services/desktop/EventLog.h"

#include <sys/stat.h>

#include <cerrno>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/platform/FileDescriptor.h"
#include "engine/platform/Preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Whether the folder's failure has been told already; a line written again ends that failure.
struct Failing {
  bool Told = false;
};

std::error_code LastError() { return {errno, std::generic_category()}; }

// A line cut short by a full disk is taken back, so the file holds whole lines only.
std::error_code Append(const fs::path& file, std::string_view line) {
  const FileDescriptor output{file, O_WRONLY | O_CREAT | O_APPEND};
  struct stat before {};
  if (!output || ::fstat(output.Get(), &before) != 0) return LastError();
  while (!line.empty()) {
    const ssize_t written = ::write(output.Get(), line.data(), line.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      const std::error_code error = LastError();
      if (::ftruncate(output.Get(), before.st_size) != 0) Log::Warning(file.string() + " ends in half a line");
      return error;
    }
    line.remove_prefix(static_cast<size_t>(written));
  }
  return {};
}

std::error_code WriteLine(const fs::path& folder, std::string_view line) {
  const fs::path file = folder / "events.jsonl";
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (!error && size + line.size() > EventLog::kMaxBytes) {
    fs::rename(file, folder / "events.previous.jsonl", error);
    if (error) return error;
  }
  return Append(file, line);
}

}  // namespace

void EventLog::Write(std::string_view service, std::string_view event, const EventParameters& parameters) {
  const fs::path folder = Preferences::Folder();
  if (folder.empty()) return;

  nlohmann::ordered_json entry{{"time", Time::DeviceClock().ToString()}, {"service", service}, {"event", event}};
  if (!parameters.empty()) entry["parameters"] = parameters;
  const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

  const std::error_code error = WriteLine(folder, line);
  // Every call to a service would repeat the same line, so a failure is told once, until a line goes in again.
  if (!error) {
    PerRun<Failing>().Told = false;
  } else if (!std::exchange(PerRun<Failing>().Told, true)) {
    Log::Error("The event log was not written to {}: {}", (folder / "events.jsonl").string(), error.message());
  }
}

}  // namespace engine
