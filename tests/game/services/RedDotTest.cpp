#include "game/services/RedDot.h"
#include "support/GameTest.h"

namespace {

class Badge : public engine::Object, public IRedDot {
 public:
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
                                    {"Id": 1003, "Level": 1, "Category": 3, "Cost": 5}])");
    Play(driver::SettledRecord());
    Root().RedDot->Regeist(&badge_);
  }
  bool AfterPoll(const std::string& tag) {
    StepSeconds(3.1f);
    return badge_.Shown.at(tag);
  }

  Badge badge_;
};

TEST_F(RedDotTest, TheLevelBadgeCountsWhatIsPaidAndGoesOutAtTheTop) {
  FrameworkEx::Inventory()->AddCurrency(1, 1, 30);
  EXPECT_FALSE(AfterPoll("levelup"));
  FrameworkEx::Contents()->AddProgress(Progress::kPaidTowardLevel, 20);
  EXPECT_TRUE(AfterPoll("levelup"));
  FrameworkEx::Contents()->AddProgress(Progress::kHeroLevel, 1);
  EXPECT_FALSE(AfterPoll("levelup"));
}

TEST_F(RedDotTest, TheDonationBadgesFollowTheirTimers) {
  EXPECT_FALSE(AfterPoll("donation.costume") || AfterPoll("donation.stage"));
  Step(1, 600);
  EXPECT_TRUE(AfterPoll("donation.costume") && AfterPoll("donation.stage"));
  FrameworkEx::Inventory()->BuyCostume(1003, 1);
  EXPECT_FALSE(AfterPoll("donation.costume"));
}

}  // namespace
