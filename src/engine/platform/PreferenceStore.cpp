/*
 * Holds the preferences in a map and keeps them as JSON in a data folder that the process locks
 * for itself. Open locks before it loads, so no file is read or moved aside while another copy of
 * the game holds the folder. Loading tries the current file and then the previous one; Set and
 * Clear change only the map and mark it, and Flush writes it out whole. Without a folder the map
 * works alone and nothing reaches the disk.
 */
#include "engine/platform/PreferenceStore.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/DurableFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Nothing unless the file is one flat object of integers and texts.
std::optional<PreferenceStore::Values> Read(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string text(size, '\0');
  if (!std::ifstream{file, std::ios::binary}.read(text.data(), std::ssize(text))) return std::nullopt;

  // With exceptions turned off, bad JSON gives a discarded value, which is not an object. An empty
  // file ends here too.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  PreferenceStore::Values values;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      values.emplace(key, value.get<std::string>());
    } else if (value.is_number_integer()) {
      // A double holds every int exactly, so only numbers outside the range change: 3000000000 is
      // read as 2147483647.
      values.emplace(key, static_cast<int>(std::clamp<double>(value.get<double>(), INT_MIN, INT_MAX)));
    } else {
      // One value of another kind, such as true or 1.5, rejects the whole file, so that no later
      // flush drops that entry unnoticed.
      return std::nullopt;
    }
  }
  return values;
}

fs::path NumberedBeside(const fs::path& file, int number) {
  return fmt::format("{}.damaged-{}", file.string(), number);
}

// Answers the lowest free number: with damaged-1 and damaged-2 there, it is 3. KeepDamagedCopy
// counts on this to find the copy just before it.
int UnusedNumberBeside(const fs::path& file) {
  std::error_code error;
  int number = 1;
  while (fs::exists(NumberedBeside(file, number), error)) ++number;
  return number;
}

fs::path UnusedNameBeside(const fs::path& file) { return NumberedBeside(file, UnusedNumberBeside(file)); }

// Returns where the file is afterwards.
fs::path SetAside(const fs::path& file, std::error_code& error) {
  const fs::path aside = UnusedNameBeside(file);
  fs::rename(file, aside, error);
  return error ? file : aside;
}

}  // namespace

void PreferenceStore::Open(const fs::path& folder) {
  if (folder.empty()) return;
  folder_ = fs::absolute(folder);
  Lock();
  Load();
}

// The lock is on the folder itself: that works when it is read-only, and a killed game leaves nothing stale behind.
void PreferenceStore::Lock() {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) Log::Error(fmt::format("The data folder {} can't be made: {}", folder_.string(), error.message()));
  // The lock lasts as long as this descriptor is open, which is why it is a member.
  lock_.emplace(folder_, O_RDONLY | O_DIRECTORY);
  // Only a lock held elsewhere stops the start. If the folder can't be opened or locking fails for
  // another reason, the store goes on without a lock.
  if (*lock_ && ::flock(lock_->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(
        fmt::format("Another copy of the game is already running on the data folder {}", folder_.string()));
  }
}

void PreferenceStore::Load() {
  for (const fs::path& file : {File(), PreviousFile()}) {
    std::error_code error;
    if (!fs::exists(file, error)) continue;
    if (auto values = Read(file)) {
      values_ = std::move(*values);
      // Values from the previous file still have to become the current one, so the next Flush
      // writes even if nothing was set.
      changed_ = file != File();
      // A good previous file stands in for the damaged one, so no loss is reported.
      lostFile_.clear();
      return;
    }
    const fs::path kept = SetAside(file, error);
    // The rename failed and the file still has its own name. Flush must move it away before it
    // writes there.
    if (error) damagedInPlace_.push_back(file);
    // The current file is tried first, so its place is the one reported when both are damaged.
    if (lostFile_.empty()) lostFile_ = kept;
    Log::Error(fmt::format("{} is damaged; it is kept as {}", file.string(), kept.string()));
  }
}

// The pointer stays good while other keys are added, since a map doesn't move its entries. Clear
// ends it.
const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

// Setting a value that is already there leaves the mark alone and so causes no write. The same key
// with the other kind counts as a change.
void PreferenceStore::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(key, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  changed_ = true;
}

void PreferenceStore::Clear() {
  values_.clear();
  changed_ = true;
}

std::error_code PreferenceStore::Flush() {
  if (!changed_ || folder_.empty()) return {};

  std::error_code error;
  // An entry is popped only after its file has moved, so a Flush that fails here resumes at the
  // same file next time, with the changes still marked.
  for (; !damagedInPlace_.empty(); damagedInPlace_.pop_back()) {
    SetAside(damagedInPlace_.back(), error);
    if (error) return error;
  }

  auto json = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
  }
  // Text that isn't valid UTF-8 gets replacement characters; by default dump would throw on it.
  const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  error = ReplaceDurably(File(), PreviousFile(), text);
  // A failed write keeps the mark, so the next Flush tries again.
  changed_ = static_cast<bool>(error);
  return error;
}

void PreferenceStore::KeepDamagedCopy() const {
  std::error_code error;
  if (folder_.empty() || !fs::exists(File(), error)) return;  // What is damaged was never saved.
  const int number = UnusedNumberBeside(File());
  // Number 1 means that there is no copy yet. With damaged-1 there, number is 2 and damaged-1 is
  // compared.
  if (number > 1 && HoldsNoChange(NumberedBeside(File(), number - 1))) return;
  fs::copy_file(File(), NumberedBeside(File(), number), error);
  if (error) Log::Error("No copy of {} could be kept: {}", File().string(), error.message());
}

// A file that is still damaged at the next start has its copy already, though defaults may have joined it since.
bool PreferenceStore::HoldsNoChange(const fs::path& copy) const {
  // Only the copy's own entries are compared, with the values in memory; keys added since don't
  // count. A copy that can't be read counts as changed.
  const auto kept = Read(copy);
  return kept && std::ranges::all_of(*kept, [this](const auto& entry) {
           const Value* now = Find(entry.first);
           return now && *now == entry.second;
         });
}

fs::path PreferenceStore::File() const { return folder_.empty() ? folder_ : folder_ / "preferences.json"; }

fs::path PreferenceStore::PreviousFile() const { return folder_ / "preferences.previous.json"; }

}  // namespace engine
