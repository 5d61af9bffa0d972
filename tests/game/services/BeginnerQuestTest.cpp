/*
 * Plays the beginner quest with a made-up table of three days, each with eight goals and a row of
 * type 0 for the day itself. The fixture puts the table and a settled record in place before Play,
 * because the game reads them as it starts. Tests then report deeds to the controller and collect
 * rewards, while progress is kept in preferences under names that begin with CBeginnerQuest.
 */
#include <fmt/core.h>

#include "engine/base/Time.h"
#include "engine/platform/Preferences.h"
#include "game/services/CBeginnerQuest.h"
#include "game/services/RedDot.h"
#include "support/GameTest.h"

namespace {

using engine::DateTime;
using engine::Preferences;
using table::QuestType;

// Three days. Every goal of a day asks for the day's number and pays ten silver coins; the day itself pays a costume.
std::string QuestTable() {
  std::string rows;
  for (int day = 1; day <= 3; ++day) {
    rows += fmt::format(R"(,{{"Day": {}, "QuestType": 0, "RewardType": 1, "RewardId": 1005}})", day);
    for (int type = 1; type <= 8; ++type) {
      rows += fmt::format(
          R"(,{{"Day": {0}, "QuestType": {1}, "Condition": {0}, "RewardId": 1, "RewardLevel": 2, "RewardAmount": 10}})",
          day, type);
    }
  }
  // Each row was written with a comma in front; dropping the first character leaves a valid list.
  return "[" + rows.substr(1) + "]";
}

class BeginnerQuestTest : public GameTest {
 protected:
  BeginnerQuestTest() {
    UseArena();
    Replace("Tables/BeginnerQuest.json", QuestTable());
    driver::StoreRecord(driver::SettledRecord());
  }
  // Dereferences the current controller, so call it after Play.
  static controller::CBeginnerQuest& Quests() { return *controller::CBeginnerQuest::Current(); }
};

TEST_F(BeginnerQuestTest, EachNewCalendarDayOpensOneMoreQuestDayUpToTheLast) {
  // Dates count, not hours: 23:58 to 00:01 opens day 2. A clock set back to April neither closes
  // nor opens a day, five days away open just one more, and the table ends at 3.
  const std::pair<DateTime, int> visits[] = {
      {DateTime::Of(2030, 5, 1, 23, 50), 1}, {DateTime::Of(2030, 5, 1, 23, 58), 1}, {DateTime::Of(2030, 5, 2, 0, 1), 2},
      {DateTime::Of(2030, 4, 1), 2},         {DateTime::Of(2030, 5, 2, 23), 2},     {DateTime::Of(2030, 5, 7), 3},
      {DateTime::Of(2030, 5, 9), 3}};
  for (const auto& [time, day] : visits) {
    engine::Time::SetDeviceClock(time);
    Play();
    EXPECT_EQ(Quests().GetDay(), day) << time.ToString();
    Quit();
  }
}

TEST_F(BeginnerQuestTest, AGoalPaysOnceAndTheDayOnlyWhenEveryGoalIsMet) {
  Play();
  EXPECT_FALSE(Quests().Reward(1, QuestType::KillMonster));
  // Level 1 meets the first day's goal without a Levelup call.
  EXPECT_TRUE(Quests().Reward(1, QuestType::LevelUp));
  EXPECT_FALSE(Quests().Reward(1, QuestType::LevelUp));
  EXPECT_EQ(FrameworkEx::Inventory()->GetCurrency(1, 2).Amount(), 10);
  EXPECT_TRUE(Preferences::HasKey("CBeginnerQuest.Reward_1_LevelUp"));
  EXPECT_THAT(Events(), testing::HasSubstr("RewardBeginnerQuest_1_LevelUp"));

  Quests().Levelup(6);
  // A lower level reported later must not replace the best one, so 6 stays stored.
  Quests().Levelup(4);
  EXPECT_EQ(Preferences::GetInt("CBeginnerQuest.Levelup"), 6);
  Quests().StageClear(1);
  Quests().KillMonster();
  Quests().LearnSkill(1);
  Quests().OpenChest();
  Quests().ViewAd();
  // One goal, CoffeeTime, is still open. The goals need to be met for the day's reward, not
  // collected: of the eight, LevelUp alone has been paid.
  EXPECT_FALSE(Quests().Reward(1, QuestType::DayClear));
  Quests().CoffeeTime();
  EXPECT_TRUE(Quests().Reward(1, QuestType::DayClear));
  EXPECT_TRUE(FrameworkEx::Inventory()->HasCostume(1005));
  // Neither day 4 nor type 9 has a row, and a quest without a row does not count as clear.
  EXPECT_FALSE(Quests().IsClear(4, QuestType::DayClear) || Quests().IsClear(1, static_cast<QuestType>(9)));
}

TEST_F(BeginnerQuestTest, TheBadgeShowsOnlyWhatCanBeCollectedToday) {
  FinishGuides();
  Play();
  // Level 3 also meets the LevelUp goals of days 2 and 3. They are not open yet, so the badge must
  // still go out once today's three rewards are taken.
  Quests().Levelup(3);
  StepSeconds(3.1f);
  EXPECT_TRUE(Root().RedDot->IsActive("beginner"));

  Quests().Reward(1, QuestType::Login);
  Quests().Reward(1, QuestType::LevelUp);
  Quests().Reward(1, QuestType::LearnSkill);
  StepSeconds(3.1f);
  EXPECT_FALSE(Root().RedDot->IsActive("beginner"));
}

}  // namespace
