/*
 * Checks what becomes of preferences when the game ends, is killed, or finds its file damaged or
 * the disk full. Restart builds the engine anew on the same folder without flushing, so only
 * values that reached the disk before it can be read after it. Most tests therefore set values,
 * flush or fail to, restart and read.
 */
#include <climits>

#include "engine/input/VirtualInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public EngineTest {
 protected:
  // As after a kill: nothing is flushed on the way out.
  void Restart() { engine_.emplace(options_); }
  // Flush returns an error that converts to false when all went well.
  void Store(int value) {
    Preferences::SetInt("Number", value);
    ASSERT_FALSE(Preferences::Flush());
  }

  const fs::path folder_ = options_.DataFolder;
  const fs::path file_ = folder_ / "preferences.json";
};

TEST_F(PreferencesTest, FlushedValuesOutliveTheRunAndOthersDoNot) {
  Preferences::SetString("Name", "용 \"sneeze\"\n");
  // This flush also writes the name set before it, while the value set after it is lost.
  Store(-7);
  Preferences::SetInt("Late", 1);
  Restart();

  EXPECT_EQ(Preferences::GetInt("Number"), -7);
  EXPECT_EQ(Preferences::GetString("Name"), "용 \"sneeze\"\n");
  EXPECT_FALSE(Preferences::HasKey("Late"));
  // A value of the other type counts as absent, so the caller's default comes back.
  EXPECT_EQ(Preferences::GetInt("Name", 3), 3);
  EXPECT_EQ(Preferences::GetString("Number", "none"), "none");
}

TEST_F(PreferencesTest, PauseAndQuitFlush) {
  Preferences::SetInt("Number", 1);
  engine::VirtualInput::SetMinimized(true);
  Step();
  Restart();
  // The sum is in memory only, until the quit notice flushes it.
  EXPECT_EQ(Preferences::AddInt("Number", 1), 2);

  engine::Application::SendQuitNotice();
  Restart();
  EXPECT_EQ(Preferences::GetInt("Number"), 2);
}

TEST_F(PreferencesTest, HugeNumbersSaturate) {
  // The first number is 2^64 - 1, too large even for a signed 64-bit integer.
  WriteFile(file_, R"({"Big": 18446744073709551615, "Small": -99999999999})");
  Restart();
  EXPECT_EQ(Preferences::AddInt("Big", 1), INT_MAX);
  EXPECT_EQ(Preferences::GetInt("Small"), INT_MIN);
}

TEST_F(PreferencesTest, EachDamagedFileIsKeptAndThePreviousOneIsUsed) {
  // The last text nests so deep that a parser that recurses without a limit would run out of
  // stack.
  const std::vector<std::string> damages{"", R"({"Number": 2)", "[1]", R"({"Number": {}})", std::string(200000, '[')};
  for (const std::string& damage : damages) {
    Store(1);
    // The file now holds 2 and the previous one 1, so reading 1 below shows which was used.
    Store(2);
    ASSERT_FALSE(Preferences::Flush()) << "a flush with nothing new must not push the previous file out";
    WriteFile(file_, damage);
    Restart();

    EXPECT_EQ(Preferences::GetInt("Number"), 1);
    EXPECT_TRUE(Preferences::LostFile().empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json is damaged")));
  }
  for (size_t i = 0; i < damages.size(); ++i) {
    const fs::path kept = folder_ / ("preferences.json.damaged-" + std::to_string(i + 1));
    EXPECT_TRUE(fs::exists(kept) && ReadFile(kept) == damages[i]) << kept;
  }
}

TEST_F(PreferencesTest, WithNoGoodFileTheLossIsKnown) {
  WriteFile(file_, "{oops");
  Restart();
  EXPECT_EQ(ReadFile(Preferences::LostFile()), "{oops");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PreferencesTest, AFailedWriteIsReportedKeepsTheOldFileAndIsTriedAgain) {
  Store(1);
  const std::string before = ReadFile(file_);
  // Writing to /dev/full fails as on a full disk, and the link leads the temporary file there.
  fs::create_symlink("/dev/full", folder_ / "preferences.json.tmp");

  Preferences::SetInt("Number", 2);
  EXPECT_EQ(Preferences::Flush(), std::errc::no_space_on_device);
  EXPECT_EQ(ReadFile(file_), before);

  // Nothing was set since the failure, so this flush writes the value that was still due.
  EXPECT_FALSE(Preferences::Flush());
  Restart();
  EXPECT_EQ(Preferences::GetInt("Number"), 2);
}

TEST_F(PreferencesTest, OneFolderServesOneGameAtATime) {
  EXPECT_THAT([&] { engine::PreferenceStore{}.Open(folder_); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  // The engine holds the folder as long as it lives.
  engine_.reset();
  EXPECT_NO_THROW(engine::PreferenceStore{}.Open(folder_));
}

}  // namespace
