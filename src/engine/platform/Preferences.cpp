/*
 * Passes the calls on to this run's PreferenceStore and turns its variant values into plain
 * integers and texts. Every access goes through Store(), so these static methods share one set of
 * values.
 */
#include "engine/platform/Preferences.h"

#include <algorithm>
#include <climits>

#include "engine/base/PerRun.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {
namespace {

PreferenceStore& Store() { return PerRun<PreferenceStore>(); }

}  // namespace

bool Preferences::HasKey(std::string_view key) { return Store().Find(key) != nullptr; }

int Preferences::GetInt(std::string_view key, int fallback) {
  // get_if answers null for a null pointer as well as for the other kind, so a missing key needs
  // no test of its own.
  const int* value = std::get_if<int>(Store().Find(key));
  return value ? *value : fallback;
}

void Preferences::SetInt(std::string_view key, int value) { Store().Set(key, value); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = std::get_if<std::string>(Store().Find(key));
  return value ? *value : std::string{fallback};
}

void Preferences::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string{value}); }

void Preferences::DeleteAll() { Store().Clear(); }

int Preferences::AddInt(std::string_view key, int amount) {
  // The sum is made in long long, where two ints can't overflow, and then clamped: 2147483647 plus
  // 1 is stored as 2147483647. A key that is missing or holds a text counts as 0.
  const int sum =
      static_cast<int>(std::clamp<long long>(static_cast<long long>(GetInt(key)) + amount, INT_MIN, INT_MAX));
  SetInt(key, sum);
  return sum;
}

// HasKey doesn't look at the kind, so a key that holds a text keeps it.
void Preferences::SetDefaultInt(std::string_view key, int value) {
  if (!HasKey(key)) SetInt(key, value);
}

std::error_code Preferences::Flush() { return Store().Flush(); }

void Preferences::KeepDamagedCopy() { Store().KeepDamagedCopy(); }

std::filesystem::path Preferences::Folder() { return Store().Folder(); }

std::filesystem::path Preferences::File() { return Store().File(); }

std::filesystem::path Preferences::LostFile() { return Store().LostFile(); }

}  // namespace engine
