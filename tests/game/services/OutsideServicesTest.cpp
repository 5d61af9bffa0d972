/*
 * Checks what the game hands to services outside it: notifications scheduled on a pause, analytics
 * events and review requests. The fixture logs in first, and tests then replace a service in
 * Services::Get() with one that records its calls. Minimising and restoring the window drives most
 * of it, since a pause schedules and a resume cancels.
 */
#include "engine/base/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Preferences.h"
#include "engine/services/Services.h"
#include "engine/services/desktop/DesktopNotifications.h"
#include "engine/services/desktop/LoggedServices.h"
#include "game/services/AnalyticsWrapper.h"
#include "game/services/Push.h"
#include "game/services/Review.h"
#include "support/GameTest.h"
#include "tables/localisation/RowText.h"

namespace {

using engine::DateTime;
using engine::Preferences;
using engine::Services;
using testing::HasSubstr;
using testing::Not;

// Keeps what was scheduled in a list that a test can read, and forgets it on CancelAll.
struct KeptNotifications : engine::DesktopNotifications {
  void Schedule(const engine::Notification& notification) override { Scheduled.push_back(notification); }
  void CancelAll() override { Scheduled.clear(); }
  std::vector<engine::Notification> Scheduled;
};

class OutsideServicesTest : public GameTest {
 protected:
  OutsideServicesTest() {
    UseArena();
    Launch();
    StepUntil(FrameworkEx::HasUser);
  }
  void Minimise(bool minimised) {
    engine::VirtualInput::SetMinimized(minimised);
    // A frame of zero length lets the game notice the change while its clock stands still, so fire
    // times can be compared exactly.
    Step(1, 0);
  }
  // What a pause at that hour of 1 May schedules.
  std::optional<engine::Notification> PauseAt(int hour, std::optional<int> learningSec = std::nullopt) {
    // Each call installs a new service and destroys the previous one, so the reference must not
    // outlive the call.
    auto& service =
        static_cast<KeptNotifications&>(*(Services::Get().Notifications = std::make_unique<KeptNotifications>()));
    engine::Time::SetDeviceClock(DateTime::Of(2030, 5, 1, hour));
    // Comes after the clock is set, because the end of the learning is counted from that hour.
    if (learningSec) FrameworkEx::Contents()->StartContent(ContentCatetory::LearnSkill, 1, 1, *learningSec);
    Minimise(true);
    // Copied before the resume, which cancels everything scheduled.
    const auto scheduled = service.Scheduled;
    Minimise(false);
    EXPECT_TRUE(service.Scheduled.empty());
    // Two notifications at once also give nullopt, so value() in the tests demands exactly one.
    return scheduled.size() == 1 ? std::optional{scheduled[0]} : std::nullopt;
  }
};

TEST_F(OutsideServicesTest, TheReminderIsForTomorrowEveningUnlessTheNightIsOffLimits) {
  // The reminder is due 37 hours after the pause: 10:00 on 1 May leads to 23:00 on 2 May. That is
  // night, so it moves to 8:00; with the night allowed it stays at 23:00.
  EXPECT_EQ(PauseAt(10).value().FireTime, DateTime::Of(2030, 5, 3, 8));
  Root().Push->SetIsOnNight(true);
  EXPECT_EQ(PauseAt(10).value().FireTime, DateTime::Of(2030, 5, 2, 23));
  EXPECT_EQ(PauseAt(10).value().Title, table::RowText::GetString("FirstPush"));
  Root().Push->SetIsOn(false);
  EXPECT_FALSE(PauseAt(10));
}

TEST_F(OutsideServicesTest, TheEndOfALearningIsAnnouncedOutsideTheNight) {
  Root().Push->SetIsOnSkill(true);
  EXPECT_FALSE(PauseAt(14)) << "nothing is being learned";

  // Hour of the pause, hours left, expected time. 14 + 8 = 22:00 is already night and waits for
  // 8:00, while 3 + 5 = 8:00 exactly may fire. The last learning ended four hours before a pause
  // at 23:00 and is announced the next morning.
  const std::tuple<int, int, DateTime> cases[] = {{14, 2, DateTime::Of(2030, 5, 1, 16)},
                                                  {14, 8, DateTime::Of(2030, 5, 2, 8)},
                                                  {14, 37, DateTime::Of(2030, 5, 3, 8)},
                                                  {3, 5, DateTime::Of(2030, 5, 1, 8)},
                                                  {23, -4, DateTime::Of(2030, 5, 2, 8)}};
  for (const auto& [hour, hoursLeft, fireTime] : cases) {
    EXPECT_EQ(PauseAt(hour, hoursLeft * 3600).value().FireTime.ToString(), fireTime.ToString());
  }
  EXPECT_EQ(PauseAt(14, 60).value().Text, table::RowText::GetString("SkillPushExplain"));
}

TEST_F(OutsideServicesTest, ANewPlayersFirstPauseTellsThePlayTimeUnlessAVideoCausedIt) {
  // An attempted video marks the coming pause as its own doing, so that pause is not reported;
  // ViewPromotion below lifts the mark.
  Root().Analytics->TryPromotion("donation");
  Minimise(true);
  Minimise(false);
  EXPECT_THAT(Events(), Not(HasSubstr("NewUser_AppPause")));

  Root().Analytics->ViewPromotion("donation");
  // One frame of 301 seconds. The event says 600, so play time is reported in steps rounded up,
  // not to the second.
  Step(1, 301);
  Minimise(true);
  Quit();
  EXPECT_THAT(Events(), HasSubstr("NewUser_AppPause_600"));
  // Quitting after the pause must not report it a second time.
  EXPECT_THAT(Events(), Not(testing::ContainsRegex("NewUser_AppPause.*NewUser_AppPause")));
}

TEST_F(OutsideServicesTest, AReviewIsAskedForUntilOneFlowCompletes) {
  struct Store : engine::LoggedReview {
    // The first flow answers false and the second true.
    void LaunchFlow(const engine::ReviewInfo&, engine::Callback<bool> done) override { done(++Launches > 1); }
    int Launches = 0;
  };
  auto& store = static_cast<Store&>(*(Services::Get().Review = std::make_unique<Store>()));
  for (int i = 0; i < 4; ++i) Root().Review->StartReview();
  // Four requests but two launches: after the completed flow, the stored Review value of 1 ends
  // the asking.
  EXPECT_EQ(store.Launches, 2);
  EXPECT_EQ(Preferences::GetInt("Review"), 1);
}

}  // namespace
