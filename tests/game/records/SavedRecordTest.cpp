/*
 * Follows the player's record through login, save, quit and the next launch. Tests put text into
 * the preferences or the data folder, launch, and compare what the game loaded, reported or wrote
 * back. S1 holds the record encrypted and S2 a plain JSON fallback, read when S1 cannot be used.
 * Quit is relied on to write the record of a logged-in player, and the same data folder serves the
 * launches within a test, so a second LogIn finds what the first one left.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <ctime>

#include "engine/input/VirtualInput.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "game/records/AES128.h"
#include "support/Files.h"
#include "support/GameTest.h"
#include "ui/transitions/Fade.h"
#include "ui/widgets/UIToastMessage.h"

namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using engine::Preferences;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SavedRecordTest : public GameTest {
 protected:
  SavedRecordTest() { UseArena(); }

  // Gives false when no user has appeared within the limit, which is the result the tests with
  // unreadable records wait for.
  bool LogIn() {
    Launch();
    return StepUntil(FrameworkEx::HasUser, 3);
  }
  // Takes the same route as a real save, so the next launch decrypts the text like one of its own
  // records.
  static void StoreText(const std::string& json) { Preferences::SetString("S1", AES128{}.Encrypt(json)); }
  static std::string StoredText() { return AES128{}.Decrypt(Preferences::GetString("S1")); }
  static std::string SaveAnswer() {
    std::string answer;
    // The callback writes to a local of this function, so it has to run before Save returns.
    // Without an answer the string stays empty and the comparison fails.
    Root().Save([&](bool, const std::string& json) { answer = json; });
    return answer;
  }
  static std::string TitleError() {
    // A hidden panel reads as no error, whatever text its label may hold.
    return ui::Fade::Current->ErrorPanel->IsActive() ? ui::Fade::Current->text_error->Text() : "";
  }

  const fs::path folder_ = options_.DataFolder;
};

TEST_F(SavedRecordTest, TheFirstLaunchSignsUpAndTheNextReadsTheSameRecord) {
  Launch();
  // Has to come after the launch and before the user exists, so that the sign-up writes a known id
  // into the record compared below.
  Root().Idx = "me";
  ASSERT_TRUE(StepUntil(FrameworkEx::HasUser));
  const std::string fresh = R"({"Version":1,"Idx":"me","Items":[],"Contents":[],"Progress":[],"EquipSlots":[],)"
                            R"("Stage":{"Id":1,"StartPointId":0,"IsClear":false,"Triggers":[],"TreasureChests":[]}})";
  EXPECT_EQ(StoredText(), fresh);
  EXPECT_EQ(Preferences::GetString("S2"), fresh);
  EXPECT_THAT(Events(),
              testing::ContainsRegex("app_open.*sign_up.*fb_mobile_complete_registration.*\"login\".*\"Login\""));

  FrameworkEx::Inventory()->AddCurrency(1, 2, 77);
  // Looking a chest up is enough to enter it in the record; its opening time then stays at the
  // lowest date, which the check on the stored text expects.
  FrameworkEx::StageData()->GetTreasureChest(100);
  Quit();
  // Drops the events of the first launch, so the absence of sign_up below speaks for the second
  // one.
  fs::remove(folder_ / "events.jsonl");
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(Root().User->Idx, "me");
  EXPECT_EQ(FrameworkEx::Inventory()->GetCurrency(1, 2).Amount(), 77);
  EXPECT_THAT(StoredText(), HasSubstr(R"("Open": "0001-01-01T00:00:00")"));
  EXPECT_THAT(Events(), Not(HasSubstr("sign_up")));
}

TEST_F(SavedRecordTest, PausingSavesButNotBeforeTheLogin) {
  Launch();
  engine::VirtualInput::SetMinimized(true);
  Step(3);
  // With no user loaded there is nothing to write. The pause must leave S1 absent, and an explicit
  // save has to answer false.
  EXPECT_FALSE(Preferences::HasKey("S1"));
  EXPECT_EQ(SaveAnswer(), R"({"Succeed":false})");

  engine::VirtualInput::SetMinimized(false);
  ASSERT_TRUE(StepUntil(FrameworkEx::HasUser));
  FrameworkEx::StageData()->SetStartPoint(4);
  // The pause is the save under test: the start point set just above must be in the stored record
  // after it.
  engine::VirtualInput::SetMinimized(true);
  Step();
  Kill();
  EXPECT_EQ(driver::StoredRecord()->Stage->StartPointId, 4);
}

TEST_F(SavedRecordTest, TheOpensslCommandReadsAndWritesIt) {
  // The key of the shipped phrase, worked out apart from the game. Saves in the wild depend on it.
  const std::string openssl =
      "openssl enc -aes-128-cbc -base64 -K efbfbd70efbfbdefbfbdefbfbd75efbf -iv efbfbd70efbfbdefbfbdefbfbd75efbf -in "
      "'" +
      (folder_ / "in").string() + "'";
  // Unknown belongs to no field of the record, and Stage, Contents and the other lists are absent;
  // such a record still has to load.
  WriteFile(folder_ / "in",
            R"({"Idx": "outsider", "Unknown": 1, "Items": [{"Category": 1, "Id": 1, "Level": 3, "Amount": 9}]})");
  // Without -A openssl breaks its base64 into lines, so the game's reader meets line breaks within
  // the text.
  Preferences::SetString("S1", OutputOf(openssl));
  ASSERT_TRUE(LogIn());
  // The 9 from the foreign record plus 1.
  EXPECT_EQ(FrameworkEx::Inventory()->AddCurrency(1, 3, 1).Amount(), 10);

  Root().Save();
  WriteFile(folder_ / "in", Preferences::GetString("S1"));
  // -d decrypts, and -A tells openssl that the base64 is one long line, as the game writes it.
  EXPECT_THAT(OutputOf(openssl + " -d -A"),
              testing::AllOf(HasSubstr(R"("Idx": "outsider")"), HasSubstr(R"("Amount": 10)")));
}

TEST_F(SavedRecordTest, TimersKeepTheirMomentAcrossTimeZones) {
  // Restores the time zone in its destructor, so a failed ASSERT that leaves the test early does
  // not pass a changed zone on to later tests.
  struct Zone {
    const char* Was = std::getenv("TZ");
    // Copied because getenv points into the environment, which setenv may change. Afterwards Was
    // serves just to tell an unset variable from a set one.
    std::string Name = Was ? Was : "";
    // The comma binds more loosely than the conditional, so tzset runs after either branch and the
    // C library takes up the new zone.
    void Set(const char* name) { name ? setenv("TZ", name, true) : unsetenv("TZ"), tzset(); }
    ~Zone() { Set(Was ? Name.c_str() : nullptr); }
  } zone;

  zone.Set("Asia/Seoul");
  StoreText(R"({"Idx": "me", "Contents": [{"Category": 100, "Id": 1, "Level": 1, "End": "2030-05-01T04:00:00.25Z"}]})");
  ASSERT_TRUE(LogIn());
  // 04:00 UTC is 13:00 in Seoul, nine hours ahead. The quarter second has to survive as well.
  EXPECT_EQ(FrameworkEx::Contents()->GetLearningSkill().End(), DateTime::Of(2030, 5, 1, 13).AddSeconds(0.25));
  Quit();
  EXPECT_THAT(StoredText(), HasSubstr(R"("End": "2030-05-01T13:00:00.25+09:00")"));

  zone.Set("America/St_Johns");
  ASSERT_TRUE(LogIn());
  // In May this zone is two and a half hours behind UTC, so the same moment reads 01:30. A record
  // that kept local time without its offset would fail here.
  EXPECT_EQ(FrameworkEx::Contents()->GetLearningSkill().End(), DateTime::Of(2030, 5, 1, 1, 30).AddSeconds(0.25));
}

TEST_F(SavedRecordTest, ADamagedRecordGivesWayToTheFallbackAndACopyIsKept) {
  const std::string fallback = R"({"Idx": "me", "Stage": {"Id": 2}})";
  const AES128 cipher;
  std::string flipped = cipher.Encrypt(fallback);
  // Picks a letter that differs from the present one, so the text stays valid base64 while its
  // first cipher block changes and decrypts to garbage.
  flipped[3] = flipped[3] == 'A' ? 'B' : 'A';
  int copies = 0;
  // The cases go from text that cannot be decrypted to text that decrypts into JSON of the wrong
  // shape. The cut one has 24 characters, which decode to 18 bytes and so do not fill whole
  // 16-byte cipher blocks.
  for (const std::string& damaged :
       {std::string{}, std::string{"not base64!"}, flipped, cipher.Encrypt(fallback).substr(0, 24),
        cipher.Encrypt("null"), cipher.Encrypt("[]"), cipher.Encrypt(R"({"Items": 3})"),
        cipher.Encrypt(R"({"Stage": {"Id": "two"}})")}) {
    SCOPED_TRACE(damaged);
    Preferences::SetString("S1", damaged);
    Preferences::SetString("S2", fallback);
    // Flush gives false when the write went well; the damage has to be on disk before the launch.
    ASSERT_FALSE(Preferences::Flush());

    ASSERT_TRUE(LogIn());
    EXPECT_EQ(Root().User->Stage->Id, 2);
    // Logging in from the fallback must not rewrite it, as it is the last readable record at this
    // point.
    EXPECT_EQ(Preferences::GetString("S2"), fallback);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("S1")));
    Quit();
    // The number rises with each of the eight rounds, so a new copy does not replace an earlier
    // one.
    EXPECT_THAT(ReadFile(folder_ / fmt::format("preferences.json.damaged-{}", ++copies)),
                HasSubstr('"' + damaged + '"'));
  }
}

TEST_F(SavedRecordTest, WithNothingReadableTheTitleSaysWhereTheFileIsAndNothingIsOverwritten) {
  Preferences::SetString("S1", "AAAA");
  Preferences::SetString("S2", "{\"Idx\":");
  EXPECT_FALSE(LogIn());
  EXPECT_THAT(TitleError(), HasSubstr((folder_ / "preferences.json").string()));
  EXPECT_THAT(Events(), HasSubstr("LoginFailed"));
  // One error for S1 and one for S2.
  EXPECT_EQ(TakeErrors().size(), 2u);

  // A quit normally writes the record, but without a user it must leave both entries as they were,
  // so the player's data can still be rescued.
  Quit();
  EXPECT_EQ(Preferences::GetString("S1"), "AAAA");
  EXPECT_EQ(Preferences::GetString("S2"), "{\"Idx\":");
}

TEST_F(SavedRecordTest, AFileDamagedBeyondUseIsAnnouncedBeforeANewGameBegins) {
  WriteFile(folder_ / "preferences.json", "{\"S1\": \"cut sh");
  Kill();
  // The cut file alone would look like a first launch. The login is held back once so that the
  // player learns where the copy is.
  EXPECT_FALSE(LogIn());
  EXPECT_THAT(TitleError(), HasSubstr("preferences.json.damaged-1"));
  TakeErrors();

  Quit();
  // The notice stops one launch; the next one begins a new game.
  EXPECT_TRUE(LogIn());
}

TEST_F(SavedRecordTest, ARecordThatDoesNotFitTheTablesIsPlayedWithTheRestKept) {
  StoreText(R"({"Idx": "me", "Contents": null, "EquipSlots": [null, {"Slot": 1, "EquipItem": 777}],
                "Items": [{"Category": 1, "Id": 1, "Level": 1, "Amount": 42}, {"Category": 1, "Id": 3, "Level": 1, "Amount": -5}],
                "Progress": [{"Id": 1, "Value": 2000000000}], "Stage": {"Id": 99, "StartPointId": 3, "Triggers": null}})");
  Play();
  // Four complaints in this order, and none for the null lists or the null slot entry, which are
  // passed over silently.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("stage 99"), HasSubstr("costume 777"), HasSubstr("-5"), HasSubstr("level")));
  // Unknown references fall back to stage 1 and costume 1001, while the valid 42 coins are kept.
  EXPECT_EQ(Dungeon()->RowStage.Id, 1);
  EXPECT_EQ(FrameworkEx::Inventory()->GetEquipSlot(EquipSlotId::Costume).EquipItem(), 1001);
  EXPECT_EQ(FrameworkEx::Inventory()->GetCurrency(1, 1).Amount(), 42);
}

TEST_F(SavedRecordTest, ASaveThatWroteNothingSaysSo) {
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(SaveAnswer(), R"({"Succeed":true})");
  const std::string before = ReadFile(folder_ / "preferences.json");

  FrameworkEx::Inventory()->AddCurrency(1, 1, 5);
  // Writing to /dev/full fails with "No space left on device". A save goes to the .tmp name first,
  // so the link makes it fail before preferences.json is touched.
  fs::create_symlink("/dev/full", folder_ / "preferences.json.tmp");
  EXPECT_EQ(SaveAnswer(), R"({"Succeed":false})");
  // An empty id is refused with an error of its own, even though the disk would fail the save too.
  Root().User->Idx.clear();
  EXPECT_EQ(SaveAnswer(), R"({"Succeed":false})");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space"), HasSubstr("no player id")));
  EXPECT_EQ(ReadFile(folder_ / "preferences.json"), before);
}

TEST_F(SavedRecordTest, AFailedSaveInPlayIsShownAndTheNextOneTriesAgain) {
  // Fixes the language, as the toast is compared with English words below.
  engine::Device::OverrideSystemLanguage("en");
  Play();
  const int coins = FrameworkEx::Inventory()->AddCurrency(1, 1, 5).Amount();
  fs::create_symlink("/dev/full", folder_ / "preferences.json.tmp");
  Root().Save();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space")));
  const auto* toast = Find<ui::UIToastMessage>();
  EXPECT_TRUE(toast->IsOpened());
  EXPECT_THAT(toast->text_message->Text(), HasSubstr("could not be saved"));

  // Takes the obstacle away, so the next save can write its temporary file and the coins reach the
  // disk.
  fs::remove(folder_ / "preferences.json.tmp");
  StepSeconds(1);
  Root().Save();
  Kill();
  ASSERT_TRUE(LogIn());
  EXPECT_EQ(FrameworkEx::Inventory()->GetCurrency(1, 1).Amount(), coins);
}

TEST_F(SavedRecordTest, ResettingDeletesOnlyAPlainNameInsideTheDataFolder) {
  const fs::path victim = folder_ / "inner" / "victim";
  fs::create_directory(victim.parent_path());
  WriteFile(victim, "x");
  WriteFile(folder_ / "me", "x");
  // Joining an absolute path to a folder with std::filesystem gives the absolute path alone, and
  // inner/victim leads into a subfolder. Both would reach the victim if the id were used
  // unchecked; "me" names a file directly in the folder.
  for (const std::string& idx : {victim.string(), std::string{"inner/victim"}, std::string{"me"}}) {
    User user = driver::SettledRecord(2);
    user.Idx = idx;
    user.Reset();
    // The record is emptied for all three ids, whether or not a file was deleted.
    EXPECT_TRUE(user.Idx.empty() && user.Items.empty() && user.Stage->Id == 1);
  }
  EXPECT_TRUE(fs::exists(victim));
  EXPECT_FALSE(fs::exists(folder_ / "me"));
}

}  // namespace
