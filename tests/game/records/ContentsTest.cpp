/*
 * Checks the timers, counters and stage triggers of a record. Contents and StageData both work on
 * the same User, so what a test does through them shows up in its lists. Step moves the time on,
 * and heard_ collects the announced values in their order.
 */
#include <climits>

#include "game/records/Contents.h"
#include "game/records/StageData.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class ContentsTest : public EngineTest {
 protected:
  ContentWarapper Learn(int seconds, int level = 1) {
    return contents_.StartContent(ContentCatetory::LearnSkill, 3001, level, seconds);
  }

  // Must stay ahead of contents_, which is built on it.
  User user_;
  Contents contents_{user_};
  engine::Object listener_;
  std::vector<int> heard_;
  const engine::Callback<int> listen_{&listener_, [this](int value) { heard_.push_back(value); }};
};

TEST_F(ContentsTest, ATimerFollowsTheDeviceClockLessWhatWasTakenOff) {
  const ContentWarapper timer = Learn(60);
  EXPECT_EQ(timer.AddAdditive(20), 20);
  EXPECT_EQ(timer.RemainSec(), 40);
  EXPECT_FLOAT_EQ(timer.Rate(), 1.0f / 3);
  EXPECT_EQ(timer.DurationSec(), 60);

  // Of the 40 seconds left 0.75 remain, which RemainSec gives as 0 although the timer is not
  // finished. The next step makes it 50 seconds in all, so RemainSec falls to -10 while the rate
  // stops at 1.
  Step(1, 39.25f);
  EXPECT_EQ(timer.RemainSec(), 0);
  EXPECT_FALSE(timer.IsFinish());
  Step(1, 10.75f);
  EXPECT_EQ(timer.RemainSec(), -10);
  EXPECT_EQ(timer.Rate(), 1);
  EXPECT_EQ(Learn(0).Rate(), 1);
}

TEST_F(ContentsTest, ATimerIsNeverCutBelowFiveSecondsAndARestartReusesIt) {
  const ContentWarapper timer = Learn(60);
  timer.SetOnUpdateAdditive(listen_);
  // 60 - 5 leaves 55 to take off, and the call returns what it really took.
  EXPECT_EQ(timer.AddAdditive(INT_MAX), 55);
  EXPECT_EQ(timer.AddAdditive(10), 0);
  EXPECT_EQ(contents_.Reduce(ContentCatetory::LearnSkill, 3001, 1).ReduceCount(), 1);
  timer.SetComplete();
  EXPECT_TRUE(contents_.GetLearningSkill().IsInvalid());
  EXPECT_EQ(contents_.GetLearningSkill().AddAdditive(5), 0);

  // The restart takes over the one entry along with its listener. The time taken off starts from 0
  // again, so 3 is heard and not 58.
  Learn(30, 2).AddAdditive(3);
  EXPECT_EQ(user_.Contents.size(), 1u);
  EXPECT_EQ(contents_.GetLearningSkill().ReduceCount(), 0);
  EXPECT_THAT(heard_, ElementsAre(55, 55, 3));
}

TEST_F(ContentsTest, CountersAndTriggersAppearOnFirstUseAndSaturate) {
  contents_.AddProgress(2, INT_MAX);
  EXPECT_EQ(contents_.AddProgress(2, 1).Value(), INT_MAX);
  EXPECT_EQ(contents_.RemoveProgress(2).Value(), 0);

  StageData stage{user_};
  stage.GetTrigger(7).SetOnUpdateProgress(listen_);
  stage.AddTriggerProgress(7, 1);
  stage.AddTriggerProgress(7, INT_MAX);
  stage.ResetTriggerProgress(7);
  EXPECT_THAT(heard_, ElementsAre(1, INT_MAX, 0));

  stage.GetTreasureChest(100).Close(3600);
  EXPECT_EQ(stage.GetTreasureChest(100).Open(), options_.VirtualClock->AddHours(1));
}

}  // namespace
