/*
 * Plays runs of the dungeon by stepping the game: entering, clearing, dying, quitting and coming
 * back. A test sets up the arena and the record, starts the game, and then acts on the hero, the
 * scene or the back key. What follows is read from the running scene, the stored record, the
 * preferences and the logged events. ExpectToWalk serves in many tests as the proof that the
 * player has control again.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"
#include "ui/hud/UIPagePlayingDungeon.h"
#include "ui/popups/UIPopupMessageBox.h"
#include "ui/popups/UIPopupSelectSkill.h"
#include "ui/popups/UIPopupSetting.h"
#include "world/hero/CPlayer.h"

namespace {

using driver::SettledRecord;
using engine::Preferences;
using testing::HasSubstr;
using testing::Not;

class DungeonRunTest : public GameTest {
 protected:
  DungeonRunTest() { UseArena(); }

  static controller::CPlayer& Hero() { return *Dungeon()->CPlayer(); }
  static int ViewedVideos() { return Preferences::GetInt("CBeginnerQuest.ViewAd"); }

  // The stick is let go and one more step taken before the check, so that what follows in the test
  // starts without input.
  void ExpectToWalk() {
    const float start = Hero().Position().x;
    Steer({1, 0});
    StepSeconds(0.5f);
    Steer({0, 0});
    Step();
    EXPECT_GT(Hero().Position().x, start + 1);
  }
  // Waits for another scene first and for play second, because the old scene may still count as
  // playing right after a clear. Call it before stepping on from the clear, or the new scene may
  // be taken for the old one. A failed ASSERT leaves only this helper, not the test.
  void PlayNextStage() {
    const engine::Handle<scene::SceneDungeon> old = Dungeon();
    ASSERT_TRUE(StepUntil([&] { return Dungeon() != old; }));
    ASSERT_TRUE(StepUntilPlaying());
  }
};

TEST_F(DungeonRunTest, TheFirstEntryGrantsAHeroOnce) {
  Play(SettledRecord());
  ExpectToWalk();
  Quit(1000);
  Play();
  // A level of 1 after two starts shows that the second one did not count the grant again.
  EXPECT_EQ(FrameworkEx::Contents()->GetProgress(Progress::kHeroLevel).Value(), 1);
  EXPECT_EQ(FrameworkEx::Inventory()->GetEquipSlot(EquipSlotId::Costume).EquipItem(), 1001);
  EXPECT_TRUE(FrameworkEx::Contents()->GetContent(ContentCatetory::DonationCostume, 1, 1).IsFinish());
}

TEST_F(DungeonRunTest, AClearSavesKeepsTheCoinsAndMovesOnRoundTheChain) {
  Play(SettledRecord());
  FrameworkEx::Inventory()->AddCurrency(1, 1, 30);
  FrameworkEx::Inventory()->AddCurrency(3, 1, 5);
  FrameworkEx::StageData()->AddTriggerProgress(1, 4);
  Dungeon()->ClearDungeon();
  PlayNextStage();
  // Reads the stored record and not the one in memory. Currency 1 outlives the clear, while
  // currency 3 and the progress of trigger 1 are gone.
  User saved = *driver::StoredRecord();
  EXPECT_EQ(saved.Stage->Id, 2);
  EXPECT_TRUE(saved.Stage->Triggers.empty());
  EXPECT_EQ(Inventory{saved}.GetCurrency(1, 1).Amount(), 30);
  EXPECT_TRUE(Inventory{saved}.GetCurrency(3, 1).IsInvalid());
  EXPECT_EQ(ViewedVideos(), 0);
  ExpectToWalk();

  Dungeon()->ClearDungeon();
  PlayNextStage();
  // The clear of stage 2 leads back to stage 1. The first clear counted no video and the second
  // did, so two clears give one.
  EXPECT_EQ(Dungeon()->RowStage.Id, 1);
  EXPECT_EQ(ViewedVideos(), 1);
  EXPECT_EQ(Preferences::GetInt("CBeginnerQuest.StageClear"), 2);
}

// The stick is no part of the HUD, so it must be put away with it, and be back for the next fight.
TEST_F(DungeonRunTest, TheStickGoesUnderTheVerdictAndComesBackForTheNextFight) {
  Play(SettledRecord());
  Hero().Die(nullptr);
  ASSERT_TRUE(StepUntil([] { return engine::As<ui::UIPageFailDungeon>(UI().NowPage.Get()) != nullptr; }));
  EXPECT_TRUE(UI().UserInput->IsClosed());
  ASSERT_TRUE(StepUntilPlaying());
  ExpectToWalk();

  Dungeon()->ClearDungeon();
  ASSERT_TRUE(StepUntil([] { return engine::As<ui::UIPageClearDungeon>(UI().NowPage.Get()) != nullptr; }));
  EXPECT_TRUE(UI().UserInput->IsClosed());
  PlayNextStage();
  ExpectToWalk();
}

TEST_F(DungeonRunTest, ADeathRevivesAtTheCheckpointAndCountsAVideoFromTheSecondOn) {
  UseArena(R"({"PlayerStart": {"Children": {"Camp": {"Extends": "Actors/Stage/Checkpoint", "Position": [0, 9],
                                                     "Components": {"APlayerStartPoint": {"Id": 2}}}}}})");
  Play(SettledRecord());
  // The checkpoint is set by its id without walking there. It stands at [0, 9], hence the y of 9
  // expected after each death.
  FrameworkEx::StageData()->SetStartPoint(2);
  for (const int videos : {0, 1}) {
    Hero().Die(nullptr);
    // Play must be seen to stop first, or the wait for it could end at once in the fight where the
    // hero died.
    ASSERT_TRUE(StepUntil([] { return !IsPlaying(); }));
    ASSERT_TRUE(StepUntilPlaying());
    EXPECT_NEAR(Hero().Position().y, 9, 0.1f);
    EXPECT_EQ(ViewedVideos(), videos);
    EXPECT_EQ(driver::StoredRecord()->Stage->StartPointId, 2);
    ExpectToWalk();
  }
}

TEST_F(DungeonRunTest, AClearIsNeverOvertakenLostOrCountedTwice) {
  Play(SettledRecord());
  // Frames from the clear to the death. The negative ones put the clear into the fail page and the camera's glide.
  for (const int gap : {0, 1, 30, 90, -1, -30, -70}) {
    SCOPED_TRACE(gap);
    const int stage = Dungeon()->RowStage.Id;
    std::filesystem::remove(options_.DataFolder + "/events.jsonl");
    // A gap of 30 clears, steps 30 frames and then kills the hero; a gap of -30 kills first and
    // clears 30 frames later. The clear further down runs in both cases, so for a gap of 0 or more
    // it is a second one that must not count.
    gap >= 0 ? Dungeon()->ClearDungeon() : Hero().Die(nullptr);
    Step(std::abs(gap));
    if (gap >= 0) Hero().Die(nullptr);
    Dungeon()->ClearDungeon();
    PlayNextStage();
    // The two stages take turns: 3 - 1 is 2 and 3 - 2 is 1. A clear that is lost or counted twice
    // would end in the stage where the round began.
    EXPECT_EQ(Dungeon()->RowStage.Id, 3 - stage);
    EXPECT_THAT(Events(), Not(testing::ContainsRegex("ClearStage.*(Clear|Fail)Stage")));
  }
}

TEST_F(DungeonRunTest, QuittingBetweenPayingTheExitAndTheClearStillClears) {
  UseArena(R"({"Triggers": {"Children": {"Exit": {"Extends": "Actors/Stage/ExitDoor", "Position": [0, 4],
                                                  "Components": {"AConsumer": {"Id": 1, "Requirement": 3}}}}}})");
  User record = SettledRecord();
  // The exit asks for 3 and has been paid 3, yet the record is still in the first stage. The
  // launch has to finish the clear by itself and reach stage 2.
  StageData{record}.AddTriggerProgress(1, 3);
  driver::StoreRecord(record);
  Launch();
  ASSERT_TRUE(StepUntil([] { return IsPlaying() && Dungeon()->RowStage.Id == 2; }));
  ExpectToWalk();
}

TEST_F(DungeonRunTest, ReloadingTheHeroKeepsItsPlace) {
  Play(SettledRecord());
  ExpectToWalk();
  StepSeconds(1);
  const engine::Vec3 place = Hero().Position();
  FrameworkEx::Inventory()->BuyCostume(1003, 1);
  FrameworkEx::Inventory()->Equip(EquipSlotId::Costume, 1003);
  Dungeon()->ReloadPlayer();
  Step(2);
  EXPECT_LT(engine::Distance(Hero().Position(), place), 0.01f);
  EXPECT_EQ(Hero().RowCostumeStat.Id, 1003);
  ExpectToWalk();
}

TEST_F(DungeonRunTest, TheBackKeyClosesWhatItMayAndOtherwiseAsksOnce) {
  Play(SettledRecord());
  auto* box = UI().GetPopup<ui::UIPopupMessageBox>();
  auto* settings = UI().OpenPopup<ui::UIPopupSetting>();
  Root().ExitGame();
  Root().ExitGame();
  // The exit was asked for twice, but one press must be enough to uncover the settings again. The
  // pause count of 0 after the next press shows that the second request left no pause behind.
  PressBack();
  EXPECT_EQ(UI().GetTopPopup(), settings);
  PressBack();
  EXPECT_EQ(Root().PauseCount, 0);
  ExpectToWalk();

  PressBack();
  StepSeconds(1);
  ASSERT_TRUE(Tap(box->button_ok->GetNode()));
  EXPECT_TRUE(engine::Application::IsQuitting());
  EXPECT_THAT(Events(), HasSubstr(R"("event":"schedule")"));
  engine::Application::SendQuitNotice();
  EXPECT_FALSE(FrameworkEx::GameFramework());
}

TEST_F(DungeonRunTest, TheBackKeyLeavesTheSkillOfferOpenUnderTheQuestion) {
  Play();
  ASSERT_TRUE(StepUntil([] { return UI().GetTopPopup() != nullptr; }));
  PressBack();
  EXPECT_EQ(UI().GetTopPopup(), UI().GetPopup<ui::UIPopupMessageBox>());
  // This press takes away the question alone. The one pause that remains belongs to the skill
  // offer, which still waits for a choice.
  PressBack();
  EXPECT_EQ(UI().GetTopPopup(), UI().GetPopup<ui::UIPopupSelectSkill>());
  EXPECT_EQ(Root().PauseCount, 1);
}

}  // namespace
