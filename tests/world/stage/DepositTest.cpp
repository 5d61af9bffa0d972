/*
 * Has the hero stand on pads and checks what is paid, what the counter shows and how often the pad
 * completes. Deposits are paid in ticks while the hero stays, so the seconds given to StandAt
 * decide how much changes hands. The Tally prop counts completions, and restarts in the middle
 * show which progress was saved.
 */
#include "support/StageTest.h"
#include "ui/hud/UIConsumer.h"
#include "world/items/AItemTransaction.h"
#include "world/stage/StageAccess.h"
#include "world/stage/triggers/AConsumer.h"
#include "world/stage/triggers/TriggerEvents.h"

namespace {

using actor::AConsumer;

constexpr engine::Vec2 kPad{3, 0}, kAway{0, 0};

class Deposits : public StageTest {
 protected:
  void PlaceDeposit(const std::string& fields) {
    Place("Triggers", "Deposit", "Deposit", kPad,
          R"("AConsumer": {"Id": 1, "OneTickConsume": 2, "TriggerEvents": ["Tally"], )" + fields + "}");
    Place("Props", "Tally", R"({"Components": {"ATriggerEventNodeActive": {"PressCount": 0}}})");
  }
  // PressCount starts at 0 and goes down by one with each completion, hence the minus sign.
  static int Completions() { return -Named<actor::TriggerEvent>("Tally").PressCount; }
  static std::string Counter() {
    const auto* counter = UI().GetNode()->GetInChildren<ui::UIConsumer>();
    return counter ? counter->text_progress->Text() : "none";
  }
};

TEST_F(Deposits, KeepWhatWasPaidAndCompleteOnce) {
  PlaceDeposit(R"("Requirement": 10)");
  Start();
  Give(kApple, 7);
  StandAt(kPad, 2);
  EXPECT_EQ(Held(kApple), 0);
  EXPECT_EQ(Counter(), "7/10");

  Quit();
  Play();
  EXPECT_EQ(Counter(), "7/10");
  EXPECT_EQ(TheStage().GetNowConsumer(), &Named<AConsumer>("Deposit"));
  Give(kApple, 20);
  // Deposits of 2 take the progress from 7 to 9 and 11, past the 10 required. That costs 4, so 16
  // of the 20 are left.
  StandAt(kPad, 3);
  EXPECT_EQ(Held(kApple), 16) << "the last deposit is a whole one";
  EXPECT_EQ(TheStage().GetAllConsumerProgress(), 11);
  EXPECT_EQ(Completions(), 1);
  EXPECT_EQ(Counter(), "none");
  EXPECT_EQ(TheStage().GetNowConsumer(), nullptr);

  Kill();  // completing it has saved
  Play();
  StandAt(kPad, 1);
  EXPECT_EQ(Completions(), 1);
  EXPECT_EQ(Held(kApple), 16);
}

TEST_F(Deposits, TheCounterStaysOverItsPadWhileTheCameraTravels) {
  Place("Triggers", "Deposit", "Deposit", {0, 20});
  Start();
  TheStage().Telescope({});
  StepSeconds(0.5f);
  const engine::Node& counter = *UI().GetNode()->GetInChildren<ui::UIConsumer>()->GetNode();
  // Checked half a second into the camera's journey, when a counter placed once and not moved
  // along would be off its pad.
  EXPECT_NEAR(counter.Position().y, Named<AConsumer>("Deposit").GetUIScreenPosition().y, 0.1);
}

TEST_F(Deposits, ALoopingOneGoesOnAtAnyFrameRate) {
  PlaceDeposit(R"("Requirement": 4, "Loop": true)");
  Start();
  StandAt(kPad, 0);
  int expected = 0;
  for (const float frame : {kFrame, 0.1f}) {
    Give(kApple, 12);
    Step(120, frame);
    // Each pass pays 12 into a requirement of 4, which makes three completions. EXPECT_EQ
    // evaluates its arguments once, so the total grows by 3 a pass.
    EXPECT_EQ(Completions(), expected += 3);
    EXPECT_EQ(Counter(), "0/4");
  }
}

TEST_F(Deposits, TheExitDoorLeadsToTheNextStageWithNothingCarriedOver) {
  Place("Triggers", "Exit", "ExitDoor", kPad, R"("AConsumer": {"Id": 1, "Requirement": 3})");
  Start();
  Give(kApple, 9);
  StandAt(kPad, 0);
  ASSERT_TRUE(StepUntil([] { return FrameworkEx::StageData()->GetStage().Id() == 2; }));
  ASSERT_TRUE(StepUntilPlaying());
  EXPECT_EQ(Counter(), "0/3");
  // 9 were given and 3 required, so a surplus existed that must not come along.
  EXPECT_EQ(Held(kApple), 0);
}

TEST_F(Deposits, AnExchangerTradesWholeCyclesWhileTheHeroStaysAndCanPay) {
  Place("Exchangers", "Oven", "Oven", kPad, R"("AExchanger": {"Input": {"ItemAmount": 3}, "TickPerSec": 0.4})");
  Start();
  Give(kApple, 7);
  // The tests treat TickPerSec as the length of a cycle, 0.4 s: leaving after 0.3 s must cost
  // nothing.
  StandAt(kPad, 0.3f);
  StandAt(kAway, 1);
  EXPECT_EQ(Held(kApple), 7) << "the cycle was left before its end";
  StandAt(kPad, 3);
  // 7 apples pay for two cycles of 3 and leave 1, which is too little for a third.
  EXPECT_EQ(Held(kApple), 1);
  EXPECT_EQ(Held(kPie), 2);

  Give(kApple, 2);
  StepSeconds(1);
  EXPECT_EQ(Held(kPie), 2) << "it stays idle until it is stepped on again";
  StandAt(kAway, 0.1f);
  // The apples now make 3 again, and 0.6 s has room for one cycle.
  StandAt(kPad, 0.6f);
  EXPECT_EQ(Held(kPie), 3);
}

TEST_F(Deposits, ADepositIconSlowsAsItReachesThePoint) {
  Start();
  actor::AItemTransaction* icon = actor::AItemTransaction::Take(stage::CurrencyIcon(kApple, 1));
  ASSERT_NE(icon, nullptr);
  icon->ConsumAnimation({0, 0, 0}, {4, 0, 0}, 2, 1, {});
  StepSeconds(0.5f);
  // Slowing down covers 1 - 0.5 * 0.5 = 0.75 of the 4 units by half time, where even speed would
  // give 2.
  EXPECT_NEAR(icon->GetPosition().x, 3, 0.15) << "three quarters of the way at half time";
  EXPECT_NEAR(icon->GetPosition().y, 2, 0.15) << "at the top of its jump";
}

}  // namespace
