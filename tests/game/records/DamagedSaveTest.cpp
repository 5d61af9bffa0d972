/*
 * Starts the game on saves that are damaged in known ways and checks what it recovers. A row of
 * kDamages names the part, the change and what must follow. The previous file holds 11 coins and
 * the last one 22, so the amount after the login tells which file was used: 22 means the last one,
 * through either of its copies, and 11 the previous one. The record with null lists is taken as it
 * is and so has 0.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Label.h"
#include "framework/JsonEx.h"
#include "game/records/AES128.h"
#include "support/Files.h"
#include "support/GameTest.h"
#include "ui/transitions/Fade.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Where a damage is done: to the bytes of the preferences file, or to one of the two copies of the record in it.
enum class Part { File, Record, Fallback };

// One row of the table. Done gets the sound text of its part and returns the damaged one; for the
// record that is the enciphered text, so a case that changes the JSON inside has to encipher its
// result again.
struct Damage {
  const char* Name;
  Part Where;
  std::string (*Done)(const std::string& text);
  int CoinsAfter;      // kTitleMessage: the title says that the save can't be read
  const char* Logged;  // a part of the first error, or "" for none
  bool Kept;           // whether the damaged file is kept beside
  // The costume worn after the login, 0 for none. A costume that the tables lack is replaced by
  // 1001.
  int CostumeAfter = 0;
};

// No amount of coins is negative, so -1 can stand for the message.
constexpr int kTitleMessage = -1;

std::string Cut(const std::string& text) { return text.substr(0, text.size() / 2); }
// Needs a text that is not empty. A third of the way into the whole file lies within the long
// value of S1, so the file still parses and only that copy is spoilt.
std::string FlipBit(const std::string& text) {
  std::string flipped = text;
  char& byte = flipped[text.size() / 3];
  byte = static_cast<char>(byte ^ 0x10);
  return flipped;
}
std::string Encrypt(std::string_view text) { return AES128{}.Encrypt(text); }
// The text must contain what, since replace throws when find comes back with nothing. The cases
// for the record key give S1 a new value and pass the old string on to a key "x", which keeps the
// JSON well formed.
std::string Replace(std::string text, std::string_view what, std::string_view with) {
  return text.replace(text.find(what), what.size(), with);
}
// The fields are raw JSON put in after the items, and the doubled braces are fmt's way to write
// single ones. The 22 coins equal those of the fallback, so such a case is told apart by its error
// and by whether the file is kept.
std::string LastRecordWith(std::string_view fields) {
  return Encrypt(
      fmt::format(R"({{"Idx": "me", "Items": [{{"Category": 1, "Id": 1, "Level": 1, "Amount": 22}}], {}}})", fields));
}

// The last save holds 22 coins, and the one before it 11. Both are in stage 1, with no costume on.
const Damage kDamages[] = {
    {"file cut short", Part::File, Cut, 11, "preferences.json is damaged", true},
    {"file emptied", Part::File, [](const auto&) { return std::string{}; }, 11, "is damaged", true},
    {"file's first byte changed", Part::File, [](const auto& text) { return "z" + text.substr(1); }, 11, "is damaged",
     true},
    {"file's bit flipped", Part::File, FlipBit, 22, "S1", true},
    {"file with a list", Part::File, [](const auto& text) { return "[" + text + "]"; }, 11, "is damaged", true},
    {"record key null", Part::File,
     [](const auto& text) { return Replace(text, R"("S1": ")", R"("S1": null, "x": ")"); }, 11, "is damaged", true},
    {"record key a huge number", Part::File,
     [](const auto& text) { return Replace(text, R"("S1": ")", R"("S1": 1e400, "x": ")"); }, 11, "is damaged", true},
    {"record key a number", Part::File,
     [](const auto& text) { return Replace(text, R"("S1": ")", R"("S1": 7, "x": ")"); }, 22, "S1", true},
    {"record cut short", Part::Record, Cut, 22, "S1", true},
    {"record's bit flipped", Part::Record, FlipBit, 22, "S1", true},
    {"record's text cut short", Part::Record, [](const auto& text) { return Encrypt(Cut(AES128{}.Decrypt(text))); }, 22,
     "parse error", true},
    {"record of nothing", Part::Record, [](const auto&) { return Encrypt("null"); }, 22, "null", true},
    {"record with a text for a number", Part::Record,
     [](const auto&) { return LastRecordWith(R"("Stage": {"Id": "3"})"); }, 22, "Stage.Id", true},
    {"record with a huge amount", Part::Record, [](const auto&) { return Encrypt(R"({"Items": [{"Amount": 1e30}]})"); },
     22, "too big", true},
    {"record with null lists", Part::Record,
     [](const auto&) { return Encrypt(R"({"Idx": "me", "Items": null, "Stage": {"Triggers": null}})"); }, 0, "", false},
    {"record in a stage that the tables lack", Part::Record,
     [](const auto&) { return LastRecordWith(R"("Stage": {"Id": 99})"); }, 22, "stage 99", false},
    {"record in a costume that the tables lack", Part::Record,
     [](const auto&) { return LastRecordWith(R"("EquipSlots": [{"Slot": 1, "EquipItem": 777}])"); }, 22, "costume 777",
     false, 1001},
    {"fallback cut short alone", Part::Fallback, Cut, 22, "", false},
    {"record and fallback cut short", Part::Fallback, Cut, kTitleMessage, "S2", true},
};

class DamagedSaveTest : public GameTest {
 protected:
  DamagedSaveTest() { UseArena(); }

  // Returns false when no user has appeared by the limit, which is what the case with the title
  // message expects.
  bool LogIn() {
    Launch();
    return StepUntil(FrameworkEx::HasUser, 3);
  }

  // Both copies come from the same user, so the login gives the same coins whichever of them it
  // takes.
  static std::string Saved(int coins) {
    const User user{.Idx = "me",
                    .Items = {Item{.Category = ItemCatetory::Currency, .Id = 1, .Level = 1, .Amount = coins}}};
    const std::string plain = core::JsonEx::ToJson(user, true);
    return nlohmann::json{{"S1", AES128{}.Encrypt(plain)}, {"S2", plain}}.dump(2);
  }

  // Writes the two saves, does the damage, and starts the game on them.
  std::string Prepare(const Damage& damage) {
    // Clears away the copies kept for the case before, so that the numbering starts at 1 again and
    // an old copy can't pass for a new one.
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
    WriteFile(folder_ / "preferences.previous.json", Saved(11));
    auto file = nlohmann::json::parse(Saved(22));
    if (damage.Where == Part::Fallback) {
      file["S2"] = damage.Done(file["S2"]);
      // With both copies spoilt the file is still valid JSON. The title message is expected then,
      // and not the 11 coins of the previous file, which is in good order.
      if (damage.CoinsAfter == kTitleMessage) file["S1"] = damage.Done(file["S1"]);
    }
    if (damage.Where == Part::Record) file["S1"] = damage.Done(file["S1"]);
    std::string text = damage.Where == Part::File ? damage.Done(file.dump(2)) : file.dump(2);
    WriteFile(folder_ / "preferences.json", text);
    Kill();
    // The text as written, for comparing the kept copy with it byte by byte.
    return text;
  }

  const fs::path folder_ = options_.DataFolder;
};

TEST_F(DamagedSaveTest, EachDamageGivesTheLastOrThePreviousRecordOrTheTitleSaysSoAndTheDamagedFileIsKept) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.Name);
    const std::string damaged = Prepare(damage);
    const bool played = LogIn();
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(Events(), Not(HasSubstr("sign_up"))) << "a new record took the place of the saved one";

    if (damage.CoinsAfter == kTitleMessage) {
      EXPECT_FALSE(played);
      EXPECT_THAT(ui::Fade::Current->text_error->Text(), HasSubstr("preferences.json"));
    } else {
      // Ends the whole table on a failure, because the lines below need a user who is logged in.
      ASSERT_TRUE(played);
      EXPECT_EQ(FrameworkEx::Inventory()->GetCurrency(1, 1).Amount(), damage.CoinsAfter);
      // Stage 99 must have been repaired to 1, and the refused "3" must leave no trace.
      EXPECT_EQ(Root().User->Stage->Id, 1);
      EXPECT_EQ(FrameworkEx::Inventory()->GetEquipSlot(EquipSlotId::Costume).EquipItem(), damage.CostumeAfter);
    }
    // An empty Logged demands that there were no errors at all.
    if (*damage.Logged) {
      EXPECT_THAT(errors, Contains(HasSubstr(damage.Logged)));
    } else {
      EXPECT_THAT(errors, IsEmpty());
    }
    Quit();
    EXPECT_EQ(ReadFile(folder_ / "preferences.json.damaged-1") == damaged, damage.Kept)
        << "the damaged file was not kept as it was";

    // A damage that is still there at the next start has its copy already.
    LogIn();
    // The errors of the second start are not compared, only taken out of the way of the next case.
    TakeErrors();
    Quit();
    EXPECT_FALSE(fs::exists(folder_ / "preferences.json.damaged-2"));
  }
}

}  // namespace
