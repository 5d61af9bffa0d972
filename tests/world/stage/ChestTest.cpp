/*
 * Opens a chest by standing on it, picks a reward in its popup and checks what the hero then
 * holds, also after a restart and a change of the device clock.
 */
#include "engine/base/Time.h"
#include "support/StageTest.h"
#include "ui/popups/UIPopupSelectReward.h"
#include "ui/popups/UISelectReward.h"

namespace {

constexpr engine::Vec2 kChest{3, 0};

class Chests : public StageTest {
 protected:
  Chests() {
    Place("TreasureChests", "Chest", "Chest", kChest,
          R"("ATreasureChest": {"WaitSec": 600, "AdRewardData": {"ItemId": 3, "ItemAmount": 25}})");
    Start();
  }

  static ui::UIPopupTreasureChest& Popup() { return *UI().GetPopup<ui::UIPopupTreasureChest>(); }
  bool Opens() {
    StandAt(kChest, 4);
    return Popup().IsOpened();
  }
  void Choose(int option) {
    ASSERT_TRUE(Tap(Popup().UISelectRewards[option]->GetNode()));
    ASSERT_TRUE(StepUntil([] { return Popup().IsClosed(); }));
    StepSeconds(3);
  }
};

TEST_F(Chests, GiveTheirRewardAndReopenByTheDeviceClock) {
  ASSERT_TRUE(Opens());
  Choose(0);
  EXPECT_EQ(Held(kApple), 25);
  EXPECT_FALSE(Opens());

  Quit(500);
  Play();
  EXPECT_FALSE(Opens());
  // The 500 seconds away are too few for a WaitSec of 600; these 100 make them up.
  engine::Time::SetDeviceClock(engine::Time::DeviceClock().AddSeconds(100));
  ASSERT_TRUE(Opens());
  Choose(1);
  // A tenth more than 25 is 27.5, which is cut to 27.
  EXPECT_EQ(Held(kApple), 25 + 27) << "a video earns a tenth more";
}

TEST_F(Chests, GiveOnceForTwoChoicesInOneFrame) {
  ASSERT_TRUE(Opens());
  Popup().UISelectRewards[0]->OnClick();
  Popup().UISelectRewards[0]->OnClick();
  StepSeconds(3);
  EXPECT_EQ(Held(kApple), 25);
}

}  // namespace
