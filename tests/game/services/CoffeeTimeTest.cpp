/*
 * Plays until the coffee break is offered, takes its options and measures how much earlier the
 * running learning ends. The offer depends on a countdown of play time, Wait, and on the time the
 * learning has left; tests set either one to bring the offer about.
 */
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"
#include "ui/popups/UIPopupSelectReward.h"
#include "ui/popups/UIPopupSetting.h"

namespace {

class CoffeeTimeTest : public GameTest {
 protected:
  CoffeeTimeTest() { UseArena(); }

  static ui::UIPopupCoffeeTime& Popup() { return *UI().GetPopup<ui::UIPopupCoffeeTime>(); }
  static bool IsOffered() { return Popup().IsOpened(); }

  // How many seconds come off the learning, from the tap until the pickups have landed.
  int Take(int option, bool closeVideo = false) {
    StepSeconds(1);
    const ContentWarapper learning = FrameworkEx::Contents()->GetLearningSkill();
    // A copy of the old end. The wrapper is asked again after the pickups have landed and then
    // gives the shortened one.
    const engine::DateTime end = learning.End();
    Tap(Popup().UISelectRewards.at(option)->GetNode());
    if (closeVideo) PressBack();
    StepSeconds(12);
    EXPECT_FALSE(IsOffered() || Root().IsPause());
    return static_cast<int>(end.SecondsSince(learning.End()));
  }
};

TEST_F(CoffeeTimeTest, ItComesAfterThreeMinutesOfPlayAndEachOptionCutsTheLearning) {
  Play(driver::SettledRecord());
  // 170 seconds of play, 60 under a popup that do not count, then 5 more make 175. The offer is
  // due at 180, within the next 5.
  Step(1700, 0.1f);
  auto* settings = UI().OpenPopup<ui::UIPopupSetting>();
  Step(600, 0.1f);
  settings->Close();
  Step(50, 0.1f);
  EXPECT_FALSE(IsOffered()) << "time under a popup does not count";
  ASSERT_TRUE(StepUntil(IsOffered, 5));
  EXPECT_EQ(Take(0), 55);
  // Wait starts again at 180, and Take has let 12 seconds pass since the tap.
  EXPECT_NEAR(Root().CoffeeTime->Wait, 168, 1);

  for (const bool closeVideo : {false, true}) {
    Root().CoffeeTime->Wait = 0;
    ASSERT_TRUE(StepUntil(IsOffered, 1));
    // Closing the video early takes off the same 60 seconds as watching it.
    EXPECT_EQ(Take(1, closeVideo), 60);
  }
  EXPECT_EQ(engine::Preferences::GetInt("CBeginnerQuest.CoffeeTime"), 3);
}

TEST_F(CoffeeTimeTest, ItWaitsForALearningWithEnoughTimeLeft) {
  Play(driver::SettledRecord());
  Root().CoffeeTime->Wait = 0;
  // 54 seconds left is too little and 56 is enough; the smaller option takes off 55.
  FrameworkEx::Contents()->StartContent(ContentCatetory::LearnSkill, 1, 1, 54);
  StepSeconds(2);
  EXPECT_FALSE(IsOffered());

  FrameworkEx::Contents()->StartContent(ContentCatetory::LearnSkill, 1, 1, 56);
  Step();
  EXPECT_TRUE(IsOffered());
}

}  // namespace
