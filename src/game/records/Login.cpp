#include "game/records/Login.h"

#include <fmt/core.h>

#include "engine/platform/Preferences.h"
#include "framework/JsonEx.h"
#include "framework/Logger.h"
#include "game/FrameworkEx.h"
#include "game/records/AES128.h"
#include "game/records/Save.h"
#include "game/services/AnalyticsWrapper.h"
#include "game/services/AppEventsWrapper.h"

using engine::Preferences;

namespace {

// Throws unless the text is a record. A bare null would read as a new one.
std::string Checked(std::string json) {
  const size_t start = json.find_first_of("{n");
  core::JsonEx::FromJson<User>(json, "the record");
  if (start == std::string::npos || json[start] != '{') throw std::runtime_error("the text holds no record");
  return json;
}

}  // namespace

bool Login::Request(const core::ITuple& args, const OnResponse& response) {
  std::optional<std::string> json;
  // A player whose file was damaged beyond use is told so, and not quietly given a new game.
  if (Preferences::LostFile().empty()) {
    if (!Preferences::HasKey(kRecordKey) && !Preferences::HasKey(kFallbackKey)) {
      CreateRecord(dynamic_cast<const core::Tuple<std::string>&>(args).item1);
    }
    json = ReadRecord();
    if (!json) {
      // The next save replaces the damaged record, which may hold more progress than the fallback and yet be mended;
      // and with no fallback either, the next flush still rewrites the file around it.
      Preferences::KeepDamagedCopy();
      json = ReadFallback();
    }
  }
  if (response) response(json.has_value(), json.value_or(""));
  return json.has_value();
}

void Login::CreateRecord(const std::string& idx) {
  Preferences::SetString(kRecordKey, AES128{}.Encrypt(core::JsonEx::ToJson(User{.Idx = idx}, false)));
  Save::Flush();
  if (const GameFramework* root = FrameworkEx::GameFramework()) {
    root->Analytics->SignUp();
    root->AppEvents->CompletedRegistration();
  }
}

std::optional<std::string> Login::ReadRecord() {
  try {
    std::string json = Checked(AES128{}.Decrypt(Preferences::GetString(kRecordKey)));
    Preferences::SetString(kFallbackKey, json);
    Save::Flush();
    return json;
  } catch (const std::exception& error) {
    core::Logger::Error(fmt::format("The saved record {} can't be read: {}", kRecordKey, error.what()));
    return std::nullopt;
  }
}

std::optional<std::string> Login::ReadFallback() {
  try {
    return Checked(Preferences::GetString(kFallbackKey));
  } catch (const std::exception& error) {
    core::Logger::Error(fmt::format("The fallback record {} can't be read: {}", kFallbackKey, error.what()));
    return std::nullopt;
  }
}
