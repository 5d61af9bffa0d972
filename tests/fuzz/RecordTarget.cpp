/*
 * Stores a text as the player's record, lets the login fetch it, and checks what the login hands
 * back. The answer goes through the parser, the repair and a look into the tables, and is then
 * written, read and written again. A refusal by the login is an ordinary outcome; once it has
 * taken a record, a failed check is a Fault. Read wipes the preferences first, so no input meets
 * the keys of the one before.
 */
#include "fuzz/RecordTarget.h"

#include "engine/platform/Preferences.h"
#include "framework/JsonEx.h"
#include "framework/Shortcuts.h"
#include "game/records/AES128.h"
#include "game/records/Inventory.h"
#include "game/records/Login.h"
#include "game/records/RepairRecord.h"
#include "tables/RowEx.h"
#include "tools/driver/PreparedSave.h"

namespace fuzz {
namespace {

using core::JsonEx;
using engine::Preferences;

// The shipped tables must know what the record names once it has been repaired.
void ExpectFitting(User& user) {
  const auto* rows = core::Shortcuts::Rows();
  if (!table::RowEx::GetRowStage(rows, user.Stage->Id).IsValid()) throw Fault("the repaired stage is not in the table");
  const EquipSlotWrapper slot = Inventory{user}.GetEquipSlot(EquipSlotId::Costume);
  // A slot that is not valid passes without a lookup; only a costume that is worn needs a row.
  if (slot.IsValid() && !table::RowEx::GetRowCostume(rows, slot.EquipItem()).IsValid())
    throw Fault("the repaired costume is not in the table");
}

}  // namespace

std::vector<Input> RecordTarget::Seeds() const {
  const std::string settled = JsonEx::ToJson(driver::SettledRecord(3), true);
  const std::string timers = R"({"Idx": "p", "Items": [{"Category": 3, "Id": 1001, "Level": 1, "Amount": 1}],
    "Progress": [{"Id": 1, "Value": 3}], "EquipSlots": [{"Slot": 1, "EquipItem": 1001}], "Contents": [{"Category": 100, "Id": 1, "Level": 2, "Additive": 30,
    "Start": "2030-05-01T13:00:00.25+09:00", "End": "2030-05-02T04:00:00Z", "Completed": false, "ReduceCount": 1}],
    "Stage": {"Id": 2, "StartPointId": 3, "Triggers": [{"Id": 5, "Progress": 2}],
    "TreasureChests": [{"Id": 100, "Open": "0001-01-01T00:00:00"}]}})";
  return {{"both", settled}, {"fallback", settled}, {"both", timers}, {"fallback", timers}};
}

std::string RecordTarget::Read(const Input& input) {
  Preferences::DeleteAll();
  // In the fallback case this key holds no cipher text, so only the plain copy can be taken.
  Preferences::SetString(IRequest::kRecordKey, input.Kind == "both" ? AES128{}.Encrypt(input.Text) : "damaged");
  Preferences::SetString(IRequest::kFallbackKey, input.Text);
  std::string answer;
  const bool taken = Login{}.Request(core::Tuple<>::Create(std::string{"fuzz"}),
                                     [&](bool, const std::string& json) { answer = json; });
  if (!taken) return "refused";

  User user;
  try {
    user = JsonEx::FromJson<User>(answer);
  } catch (const std::exception& error) {
    throw Fault(std::string{"the login took a record that does not parse: "} + error.what());
  }
  RepairRecord(user);
  ExpectFitting(user);
  const std::string written = JsonEx::ToJson(user, true);
  // Compares two writings with each other and not with the input, which the repair and the
  // defaults may rightly have changed.
  if (JsonEx::ToJson(JsonEx::FromJson<User>(written), true) != written)
    throw Fault("the record reads back differently");
  return "taken";
}

}  // namespace fuzz
