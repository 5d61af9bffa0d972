#include <nlohmann/json.hpp>

#include "engine/ui/Label.h"
#include "framework/JsonEx.h"
#include "game/records/AES128.h"
#include "support/Files.h"
#include "support/GameTest.h"
#include "ui/transitions/Fade.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// Where a damage is done: to the bytes of the preferences file, or to one of the two copies of the record in it.
enum class Part { File, Record, Fallback };

struct Damage {
  const char* Name;
  Part Where;
  std::string (*Done)(std::string text);
  int CoinsAfter;  // kTitleMessage: the title says that the save can't be read
};

constexpr int kTitleMessage = -1;

std::string Cut(std::string text) { return text.substr(0, text.size() / 2); }
std::string FlipBit(std::string text) { return text.replace(text.size() / 3, 1, 1, text[text.size() / 3] ^ 0x10); }
std::string Encrypt(std::string_view text) { return AES128{}.Encrypt(text); }
std::string Replace(std::string text, std::string_view what, std::string_view with) {
  return text.replace(text.find(what), what.size(), with);
}

// The last save holds 22 coins, and the one before it 11.
const Damage kDamages[] = {
    {"file cut short", Part::File, Cut, 11},
    {"file emptied", Part::File, [](std::string) { return std::string{}; }, 11},
    {"file's first byte changed", Part::File, [](std::string text) { return text.replace(0, 1, "z"); }, 11},
    {"file's bit flipped", Part::File, FlipBit, 22},
    {"file with a list", Part::File, [](std::string text) { return "[" + text + "]"; }, 11},
    {"record key null", Part::File,
     [](std::string text) { return Replace(text, R"("S1": ")", R"("S1": null, "x": ")"); }, 11},
    {"record key a huge number", Part::File,
     [](std::string text) { return Replace(text, R"("S1": ")", R"("S1": 1e400, "x": ")"); }, 11},
    {"record key a number", Part::File,
     [](std::string text) { return Replace(text, R"("S1": ")", R"("S1": 7, "x": ")"); }, 22},
    {"record cut short", Part::Record, Cut, 22},
    {"record's bit flipped", Part::Record, FlipBit, 22},
    {"record's text cut short", Part::Record, [](std::string text) { return Encrypt(Cut(AES128{}.Decrypt(text))); },
     22},
    {"record of nothing", Part::Record, [](std::string) { return Encrypt("null"); }, 22},
    {"record with a text for a number", Part::Record,
     [](std::string) { return Encrypt(R"({"Idx": "me", "Stage": {"Id": "3"}})"); }, 22},
    {"record with a huge amount", Part::Record,
     [](std::string) { return Encrypt(R"({"Idx": "me", "Items": [{"Amount": 1e30}]})"); }, 22},
    {"record with null lists", Part::Record,
     [](std::string) { return Encrypt(R"({"Idx": "me", "Items": null, "Stage": {"Triggers": null}})"); }, 0},
    {"fallback cut short alone", Part::Fallback, Cut, 22},
    {"record and fallback cut short", Part::Fallback, Cut, kTitleMessage},
};

class DamagedSaveTest : public GameTest {
 protected:
  DamagedSaveTest() { UseArena(); }

  bool LogIn() {
    Launch();
    return StepUntil(FrameworkEx::HasUser, 3);
  }

  static std::string Saved(int coins) {
    const User user{.Idx = "me",
                    .Items = {Item{.Category = ItemCatetory::Currency, .Id = 1, .Level = 1, .Amount = coins}}};
    const std::string plain = core::JsonEx::ToJson(user, true);
    return nlohmann::json{{"S1", AES128{}.Encrypt(plain)}, {"S2", plain}}.dump(2);
  }

  // Writes the two saves, does the damage, and starts the game on them.
  std::string Prepare(const Damage& damage) {
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
    WriteFile(folder_ / "preferences.previous.json", Saved(11));
    auto file = nlohmann::json::parse(Saved(22));
    if (damage.Where == Part::Fallback) {
      file["S2"] = damage.Done(file["S2"]);
      if (damage.CoinsAfter == kTitleMessage) file["S1"] = damage.Done(file["S1"]);
    }
    if (damage.Where == Part::Record) file["S1"] = damage.Done(file["S1"]);
    const std::string text = damage.Where == Part::File ? damage.Done(file.dump(2)) : file.dump(2);
    WriteFile(folder_ / "preferences.json", text);
    Kill();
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
      ASSERT_TRUE(played);
      EXPECT_EQ(FrameworkEx::Inventory()->GetCurrency(1, 1).Amount(), damage.CoinsAfter);
    }
    // Null lists read as empty ones, and a damaged fallback is simply written again.
    const bool harmless = damage.CoinsAfter == 0 || (damage.CoinsAfter == 22 && damage.Where == Part::Fallback);
    EXPECT_EQ(errors.empty(), harmless) << testing::PrintToString(errors);
    Quit();
    EXPECT_EQ(ReadFile(folder_ / "preferences.json.damaged-1") == damaged, !harmless)
        << "the damaged file was not kept as it was";

    // A damage that is still there at the next start has its copy already.
    LogIn();
    TakeErrors();
    Quit();
    EXPECT_FALSE(fs::exists(folder_ / "preferences.json.damaged-2"));
  }
}

}  // namespace
