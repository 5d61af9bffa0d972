/*
 * Builds a player record and carries it to and from the engine's preferences. Storing turns it
 * into JSON and then encrypts it, and reading undoes those steps in reverse under the same record
 * key, so the two must change together.
 */
#include "tools/driver/PreparedSave.h"

#include "engine/platform/Preferences.h"
#include "framework/JsonEx.h"
#include "game/records/AES128.h"
#include "game/records/Contents.h"
#include "game/records/IRequest.h"
#include "game/records/Inventory.h"

namespace driver {

using engine::Preferences;

User SettledRecord(int stageId) {
  constexpr int kStartingSkill = 1;
  constexpr int kTenDays = 10 * 24 * 3600;
  User user{.Idx = "prepared"};
  user.Stage->Id = stageId;
  Inventory{user}.LearnSkill(kStartingSkill, 1);
  Contents{user}.StartContent(ContentCatetory::LearnSkill, kStartingSkill, 1, kTenDays);
  return user;
}

void StoreRecord(const User& user) {
  Preferences::SetString(IRequest::kRecordKey, AES128{}.Encrypt(core::JsonEx::ToJson(user, false)));
}

std::optional<User> StoredRecord() {
  // Without this check a missing save would go on to decryption and parsing.
  if (!Preferences::HasKey(IRequest::kRecordKey)) return std::nullopt;
  return core::JsonEx::FromJson<User>(AES128{}.Decrypt(Preferences::GetString(IRequest::kRecordKey)));
}

}  // namespace driver
