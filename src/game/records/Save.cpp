/*
 * Turns the record into enciphered JSON, puts it in the preferences store and flushes that to
 * disk. Login flushes through here too, so a failure there shows the same message.
 */
#include "game/records/Save.h"

#include <fmt/core.h>

#include "engine/platform/Preferences.h"
#include "framework/JsonEx.h"
#include "framework/Logger.h"
#include "game/records/AES128.h"
#include "game/records/User.h"
#include "ui/widgets/UIToastMessage.h"

using engine::Preferences;

void Save::Data::Describe(engine::Fields& f) { f("Succeed", Succeed); }

bool Save::Request(const core::ITuple& args, const OnResponse& response) {
  // The cast throws std::bad_cast when the arguments are of another type.
  const User* user = dynamic_cast<const core::Tuple<const User*>&>(args).item1;
  Data data;
  // Stopping here leaves the stored record as it was.
  if (user && user->Idx.empty()) {
    core::Logger::Error("The game was not saved: the record has no player id");
  } else if (user) {
    Preferences::SetString(kRecordKey, AES128{}.Encrypt(core::JsonEx::ToJson(*user, true)));
    data.Succeed = Flush();
  }
  // The flag is true even after a failure; the outcome is in the JSON's Succeed.
  if (response) response(true, core::JsonEx::ToJson(data, false));
  return true;
}

bool Save::Flush() {
  const std::error_code error = Preferences::Flush();
  if (error) {
    core::Logger::Error(fmt::format("The game was not saved to {}: {}", Preferences::File().string(), error.message()));
    // Play goes on, and each later save tries again; but the player should know that progress may be lost.
    ui::UIToastMessage::Show("SaveFailed");
  }
  return !error;
}
