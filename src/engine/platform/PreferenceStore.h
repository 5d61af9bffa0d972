#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/platform/FileDescriptor.h"

namespace engine {

// What stands behind Preferences: the values, and their files in the data folder.
class PreferenceStore {
 public:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  // Takes the folder for this process and reads it. Throws std::runtime_error when another process has it.
  void Open(const std::filesystem::path& folder);

  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);
  void Clear();
  std::error_code Flush();
  // Keeps the file as it is on disk beside it, unless the last copy kept holds nothing that has changed since.
  void KeepDamagedCopy() const;

  const std::filesystem::path& Folder() const { return folder_; }
  std::filesystem::path File() const;
  const std::filesystem::path& LostFile() const { return lostFile_; }

 private:
  std::filesystem::path PreviousFile() const;
  bool HoldsNoChange(const std::filesystem::path& copy) const;
  void Lock();
  void Load();

  std::filesystem::path folder_;
  std::optional<FileDescriptor> lock_;
  Values values_;
  bool changed_ = false;
  std::filesystem::path lostFile_;
  std::vector<std::filesystem::path> damagedInPlace_;  // Could not be moved aside yet; no flush may replace them.
};

}  // namespace engine
