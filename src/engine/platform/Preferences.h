#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// The key-value store of integers and texts in the data folder. Changes stay in memory until Flush, which the engine
// also calls on pause and quit. A key that is missing, or holds the other kind, reads as the fallback.
class Preferences {
 public:
  static bool HasKey(std::string_view key);
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetString(std::string_view key, std::string_view value);
  static void DeleteAll();

  // Adds to an integer, saturating, and returns the sum.
  static int AddInt(std::string_view key, int amount);
  // Writes the value only when the key is missing.
  static void SetDefaultInt(std::string_view key, int value);

  // Atomic and durable. After a failure the file is as it was and the changes are still in memory.
  [[nodiscard]] static std::error_code Flush();

  // Keeps a copy of the file as it is on disk, for a caller that found one of its values damaged. A file still
  // damaged at the next start gets no second copy.
  static void KeepDamagedCopy();

  // Both empty when the engine runs without a data folder; the store then lives in memory only.
  static std::filesystem::path Folder();
  static std::filesystem::path File();
  // Where a damaged file is kept when this run found no good one to use in its place; else empty.
  static std::filesystem::path LostFile();
};

}  // namespace engine
