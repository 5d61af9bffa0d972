/*
 * Plays the beginner quests through their popup and checks when a reward pays, how often, and what
 * a fully claimed day brings. The tests start the game, open the quest tab and press reward
 * buttons, then step time before they read the bronze, because the coins fly first. Goals are met
 * by writing counters into the preferences, before the tab is opened.
 */
#include <fmt/core.h>

#include "game/services/CBeginnerQuest.h"
#include "ui/popups/PopupTest.h"
#include "ui/popups/UIPopupBeginnerQuest.h"
#include "ui/popups/UIQuest.h"
#include "ui/widgets/UICostumeGuage.h"
#include "ui/widgets/UIGuide.h"
#include "world/hero/CPlayer.h"

namespace {

constexpr int kFirstPrize = 1005;

class QuestPopupTest : public PopupTest {
 protected:
  static ui::UIPopupBeginnerQuest& Quests() { return Popup<ui::UIPopupBeginnerQuest>(); }
  // The login quest has no counter here: it can be claimed without one, as the first test shows.
  static void MeetEveryGoal() {
    for (const std::string goal :
         {"StageClear", "KillMonster", "Levelup", "LearnSkill", "OpenChest", "ViewAd", "CoffeeTime"})
      engine::Preferences::SetInt("CBeginnerQuest." + goal, 99999);
  }
  // The bronze that the day's quests promise.
  int ClaimAll() {
    // The sum comes from the quests' rows, not from the purse, so a caller can hold it against
    // Bronze() once the coins have landed.
    int promised = 0;
    for (const ui::UIQuest* quest : Quests().UIQuests) {
      promised += quest->Row.RewardAmount;
      Press(quest->btn_reward);
    }
    return promised;
  }
};

TEST_F(QuestPopupTest, AQuestPaysOnceAndOnlyWhenItsGoalIsMet) {
  Start();
  PressTab(Tab::BeginnerQuest);
  const ui::UIQuest& visit = *Quests().UIQuests.at(0);
  const ui::UIQuest& stages = *Quests().UIQuests.at(1);
  EXPECT_EQ(stages.text_progress->Text(), fmt::format("0/{}", stages.Row.Condition));
  EXPECT_FALSE(IsShown(stages.btn_reward));

  Press(visit.btn_reward);
  Press(visit.btn_reward);  // it is still there while the coins fly
  StepSeconds(2);
  // Two presses and one reward: the bronze equals a single RewardAmount, so the second press paid
  // nothing.
  EXPECT_EQ(Bronze(), visit.Row.RewardAmount);
  EXPECT_TRUE(visit.go_completed->IsActive());
  EXPECT_EQ(Quests().CostumeGuage->Progress, 1);
  EXPECT_FALSE(Quests().Acquired->IsActive());
}

// Finishing a guide writes the preferences out at once, paid marks and all; a kill after it keeps the reward too.
TEST_F(QuestPopupTest, ARewardCollectedBeforeAKillIsKept) {
  Start();
  PressTab(Tab::BeginnerQuest);
  const ui::UIQuest& visit = *Quests().UIQuests.at(0);
  const int reward = visit.Row.RewardAmount;
  Press(visit.btn_reward);
  StepSeconds(2);
  PressBack();
  // Checked before and after the step, so the guide is known to end between the claim and the
  // kill.
  ASSERT_FALSE(ui::UIGuide::HasGuide(ui::Guide::Joystic));
  Steer({1, 0});  // A first step ends the stick's guide.
  Step();
  Steer({});
  ASSERT_TRUE(ui::UIGuide::HasGuide(ui::Guide::Joystic));
  Kill();
  Play();
  ASSERT_TRUE(controller::CBeginnerQuest::Current()->IsRewared(1, table::QuestType::Login));
  EXPECT_EQ(Bronze(), reward);
}

TEST_F(QuestPopupTest, TheLastQuestOfADayWinsItsCostume) {
  Start();
  MeetEveryGoal();
  PressTab(Tab::BeginnerQuest);
  const int promised = ClaimAll();
  StepSeconds(2);
  EXPECT_EQ(Bronze(), promised);
  EXPECT_TRUE(Toasts("GetCostume"));
  EXPECT_TRUE(Quests().Acquired->IsActive());
  EXPECT_EQ(controller::CPlayer::Current->RowCostumeStat.Id, kFirstPrize);
}

TEST_F(QuestPopupTest, LeavingADayWhileItsCoinsFlyMarksNoOtherDayAndLosesNoPrize) {
  Start();
  // 86400 seconds away bring the second day but not the third, so pressing Tabs[2] below leaves
  // day 2 on show.
  Quit(24 * 3600);
  Play();
  StepSeconds(0.5f);
  MeetEveryGoal();
  PressTab(Tab::BeginnerQuest);
  Press(Quests().Tabs[2]);
  EXPECT_EQ(Quests().UIQuests.at(0)->Row.Day, 2) << "the third day has not come";

  Press(Quests().Tabs[0]);
  ClaimAll();
  // The tab changes before StepSeconds lets the coins of day one land, so their arrival finds day
  // two's quests in the list. Those must stay unpaid, with the gauge at 0.
  Press(Quests().Tabs[1]);
  StepSeconds(2);
  EXPECT_EQ(Quests().CostumeGuage->Progress, 0);
  for (const ui::UIQuest* quest : Quests().UIQuests) EXPECT_TRUE(IsShown(quest->btn_reward));

  Press(Quests().Tabs[0]);
  EXPECT_EQ(Worn(), kFirstPrize);
}

}  // namespace
