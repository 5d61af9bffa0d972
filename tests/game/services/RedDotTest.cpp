/*
 * Checks when badges light up. RedDot works out its conditions at intervals and tells the
 * registered listeners through Check, so tests change the record, let a little over three seconds
 * pass and read the last answer for a tag. The table in the fixture prices levels so that a
 * missing price, a missing next level and a lack of coins can be told apart.
 */
#include "game/services/RedDot.h"
#include "support/GameTest.h"

namespace {

class Badge : public engine::Object, public IRedDot {
 public:
  // The latest answer for each tag; an earlier one is overwritten.
  std::map<std::string, bool> Shown;

  void Check(std::string_view tag, bool show) override { Shown[std::string{tag}] = show; }
  bool IsActive(std::string_view) const override { return false; }
};

class RedDotTest : public GameTest {
 protected:
  RedDotTest() {
    UseArena();
    Replace("Tables/Cost.json",
            R"([{"Id": 1001, "Level": 1, "Category": 2, "CurrencyId": 1, "CurrencyLevel": 1, "Cost": 50},
                                    {"Id": 1003, "Level": 1, "Category": 3, "Cost": 5},
                                    {"Id": 1003, "Level": 1, "Category": 2, "CurrencyId": 1, "CurrencyLevel": 2, "Cost": 50},
                                    {"Id": 1003, "Level": 30, "Category": 2, "CurrencyId": 1, "CurrencyLevel": 1, "Cost": 50}])");
    Play(driver::SettledRecord());
    Root().RedDot->Regeist(&badge_);
  }
  bool AfterPoll(const std::string& tag) {
    StepSeconds(3.1f);
    // at() throws for a tag that was never reported, so a poll that did not happen cannot pass as
    // an unlit badge.
    return badge_.Shown.at(tag);
  }

  Badge badge_;
};

TEST_F(RedDotTest, TheLevelBadgeCountsWhatIsPaidAndGoesOutAtTheTop) {
  FrameworkEx::Inventory()->AddCurrency(1, 1, 30);
  EXPECT_FALSE(AfterPoll("levelup"));
  // 30 coins fall short of the price of 50; the 20 already paid toward the level make up the rest.
  FrameworkEx::Contents()->AddProgress(Progress::kPaidTowardLevel, 20);
  EXPECT_TRUE(AfterPoll("levelup"));
  // Level 2 has no price row, so nothing is left to buy and the badge goes out.
  FrameworkEx::Contents()->AddProgress(Progress::kHeroLevel, 1);
  EXPECT_FALSE(AfterPoll("levelup"));
}

TEST_F(RedDotTest, TheDonationBadgesFollowTheirTimers) {
  EXPECT_FALSE(AfterPoll("donation.costume") || AfterPoll("donation.stage"));
  // Ten minutes in a single frame, enough for both timers to run out.
  Step(1, 600);
  EXPECT_TRUE(AfterPoll("donation.costume") && AfterPoll("donation.stage"));
  FrameworkEx::Inventory()->BuyCostume(1003, 1);
  EXPECT_FALSE(AfterPoll("donation.costume"));
}

// The witch (1003) has 30 levels, and a price of 50 at levels 1 and 30 only. Bronze coins pay, whatever coin the
// price names, and so do the videos watched toward the costume.
TEST_F(RedDotTest, ACostumeCanLevelUpWhenBronzeAndItsVideosPayForItsNextLevel) {
  // kNone differs from 0: the coin is not added at all, and then even 50 videos do not cover the
  // price of 50.
  constexpr int kWitch = 1003, kNone = -1;
  struct Case {
    const char* name;
    int level;  // 0: not owned
    int bronze;
    int videos;
    bool expected;
  };
  // 30 + 20 reaches 50 and 30 + 19 does not. The top level has a price in the table, so that case
  // fails for want of a next level and not of a price.
  for (const Case& c : {Case{"bronze alone", 1, 50, 0, true}, Case{"bronze and videos", 1, 30, 20, true},
                        Case{"one short", 1, 30, 19, false}, Case{"not owned", 0, 50, 0, false},
                        Case{"no price at its level", 2, 50, 0, false}, Case{"at the top level", 30, 50, 0, false},
                        Case{"no bronze held", 1, kNone, 50, false}}) {
    SCOPED_TRACE(c.name);
    *Root().User = driver::SettledRecord();
    // The record has just been overwritten, so coins, videos and costumes do not add up from case
    // to case.
    if (c.level > 0) FrameworkEx::Inventory()->BuyCostume(kWitch, c.level);
    if (c.bronze != kNone) FrameworkEx::Inventory()->AddCurrency(Inventory::kCoin, 1, c.bronze);
    FrameworkEx::Contents()->AddProgress(kWitch, c.videos);
    EXPECT_EQ(RedDot::CanCostumeLevelup(kWitch), c.expected);
  }
  EXPECT_EQ(RedDot::Framework(), &Root());
}

using RedDotBeforeLogin = GameTest;

TEST_F(RedDotBeforeLogin, NoCostumeCanLevelUpWithoutTheRecords) {
  Launch();
  // The framework is already there while the records are not, so the check has to look for both
  // before it reads the inventory.
  ASSERT_TRUE(RedDot::Framework());
  EXPECT_FALSE(RedDot::CanCostumeLevelup(1001));
}

}  // namespace
