/*
 * Walks through the costume popup: browsing the row, wearing an owned costume, winning one with
 * videos, and what the model, its speech bubble and the stat bars show. The tables for costs and
 * lines are replaced, so the number of videos and the speaking times are known. Videos are held
 * back by a wait on the device clock, which the tests move forward by hand. The hero's own costume
 * is checked beside the popup's selection, since browsing must not change what is worn.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SnapList.h"
#include "ui/popups/PopupTest.h"
#include "ui/popups/UIPopupBeginnerQuest.h"
#include "ui/popups/UIPopupCostumeList.h"
#include "ui/widgets/UICostume.h"
#include "ui/widgets/UICostumeGuage.h"
#include "ui/widgets/UISpeechBubble.h"
#include "ui/widgets/UIStatPages.h"
#include "world/hero/CPlayer.h"

namespace {

constexpr int kScout = 1001, kMiner = 1002, kWitch = 1003, kKnight = 1004, kPirate = 1005;

class WardrobeTest : public PopupTest {
 protected:
  // Fixes how the costumes are won, so the tests do not hang on the shipped table: the Witch takes
  // 3 videos and the Knight 6.
  WardrobeTest() {
    Replace("Tables/Cost.json", R"([
      {"Id": 1002, "Level": 1, "Category": 4},
      {"Id": 1003, "Level": 1, "Category": "BuyByAd", "Cost": 3},
      {"Id": 1004, "Level": 1, "Category": "BuyByAd", "Cost": 6},
      {"Id": 1005, "Level": 1, "Category": "BeginnerQuest"}])");
  }

  static ui::UIPopupCostumeList& Wardrobe() { return Popup<ui::UIPopupCostumeList>(); }
  static int HeroCostume() { return controller::CPlayer::Current->RowCostumeStat.Id; }
  // Moves the device clock on by 600 seconds, the ten minutes between videos, without stepping the
  // game.
  static void LetCooldownPass() { engine::Time::SetDeviceClock(engine::Time::DeviceClock().AddSeconds(600)); }

  void Browse(int costumeId) {
    // The direction is right as long as ids rise along the row: from 1001 to 1004 it presses next
    // three times. The limit of 7 ends the loop if the arrows stop moving the selection.
    for (int taps = 0; taps < 7 && Wardrobe().SelectCostume != costumeId; ++taps)
      Press(Wardrobe().SelectCostume < costumeId ? Wardrobe().button_next : Wardrobe().button_previous);
    ASSERT_EQ(Wardrobe().SelectCostume, costumeId);
  }
  void WatchVideo() {
    // The count is read before the press, so the wait ends when this very video is credited. The
    // selection must not change meanwhile, because the count is looked up by it.
    const int before = Counter(Wardrobe().SelectCostume);
    Press(Wardrobe().button_buy_ad);
    ASSERT_TRUE(StepUntil([before] { return Counter(Wardrobe().SelectCostume) > before; }, 7));
  }
};

TEST_F(WardrobeTest, WearsAnOwnedCostumeAndLeadsToTheQuestsForAPrize) {
  Start();
  PressTab(Tab::Costume);
  EXPECT_EQ(Wardrobe().SelectCostume, kScout);
  EXPECT_FALSE(IsShown(Wardrobe().button_equip));
  Browse(kMiner);
  Press(Wardrobe().button_equip);
  EXPECT_EQ(Worn(), kMiner);
  EXPECT_EQ(HeroCostume(), kMiner);

  Browse(kPirate);
  Press(Wardrobe().button_beginnerQuest);
  // The quest popup takes the wardrobe's place instead of lying over it, so a single back press
  // returns to the game.
  EXPECT_TRUE(Wardrobe().IsClosed());
  EXPECT_TRUE(Popup<ui::UIPopupBeginnerQuest>().IsOpened());
  PressBack();
  EXPECT_TRUE(GameRuns());
}

TEST_F(WardrobeTest, TheArrowsStopAtTheEndsOfTheRow) {
  Start();
  PressTab(Tab::Costume);
  EXPECT_FALSE(IsShown(Wardrobe().button_previous));
  Browse(Wardrobe().UICostumes.back()->CostumeId);
  EXPECT_FALSE(IsShown(Wardrobe().button_next));
  Press(Wardrobe().button_previous);
  EXPECT_TRUE(IsShown(Wardrobe().button_next));
  EXPECT_TRUE(IsShown(Wardrobe().button_previous));
}

TEST_F(WardrobeTest, VideosTenMinutesApartWinACostume) {
  Start();
  PressTab(Tab::Costume);
  Browse(kWitch);
  for (int videos = 1; videos <= 3; ++videos) {
    // Pressed before the wait is over, first after the start and then after each video: a toast
    // and the time left, just under ten minutes, instead of a video.
    Press(Wardrobe().button_buy_ad);
    EXPECT_TRUE(Toasts("Wait"));
    EXPECT_TRUE(Wardrobe().text_ad->Text().starts_with("9m ")) << Wardrobe().text_ad->Text();
    LetCooldownPass();
    WatchVideo();
    StepSeconds(2.2f);
    EXPECT_EQ(Wardrobe().CostumeGuage->Progress, videos);
    // The costume is put on with the third video; up to then the hero keeps the Scout.
    EXPECT_EQ(HeroCostume(), videos < 3 ? kScout : kWitch);
  }
  EXPECT_TRUE(Toasts("GetCostume"));
}

TEST_F(WardrobeTest, AVideoClosedEarlyCountsForNothingAndFreesTheButtons) {
  Start();
  LetCooldownPass();
  PressTab(Tab::Costume);
  Press(Wardrobe().button_buy_ad);
  PressBack();
  StepSeconds(0.5f);
  EXPECT_EQ(Counter(kWitch), 0);
  // No new wait is skipped here, so this also shows that a video closed early does not start one.
  WatchVideo();
}

TEST_F(WardrobeTest, OpensOnTheNearestPrizeWhichIsWornWhateverInterruptsItsShow) {
  for (const bool close : {true, false}) {
    SCOPED_TRACE(close ? "closing" : "scrolling");
    User record = driver::SettledRecord();
    // Both prizes are one video short, 2 of 3 and 5 of 6. The popup opens on the Knight, who has
    // the larger share done.
    Contents{record}.AddProgress(kWitch, 2);
    Contents{record}.AddProgress(kKnight, 5);
    Start(record);
    LetCooldownPass();
    PressTab(Tab::Costume);
    ASSERT_EQ(Wardrobe().SelectCostume, kKnight);
    WatchVideo();
    // A few steps after the video is credited the show of the prize is still running, so the press
    // below cuts into it.
    Step(5);
    if (close)
      PressBack();
    else
      Press(Wardrobe().button_previous);
    StepSeconds(2.5f);
    EXPECT_EQ(HeroCostume(), kKnight);
    EXPECT_EQ(Wardrobe().SelectCostume, close ? kKnight : kWitch);
    // Closing the popup lets the game go on, while scrolling leaves the popup open and the game
    // held.
    EXPECT_EQ(GameRuns(), close);
    Kill();
  }
}

TEST_F(WardrobeTest, AModelThatCannotBeLoadedIsSkipped) {
  Replace("Models/Witch.json", std::nullopt);
  Start();
  PressTab(Tab::Costume);
  Browse(kWitch);
  // Pressing the place of the absent model must do no harm; the rest of the page still works, and
  // the next costume gets its model.
  Press(Wardrobe().button_model);
  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_FALSE(Wardrobe().UIPlayer);
  EXPECT_TRUE(IsShown(Wardrobe().button_buy_ad));
  Browse(kKnight);
  EXPECT_TRUE(Wardrobe().UIPlayer);
}

// The model's own line is hidden when it ends and when the next costume has nothing to say, and a new line stands its
// whole time.
TEST_F(WardrobeTest, TheModelsLineStandsItsTimeAndGoesWithItsCostume) {
  // Durations are in milliseconds. The Miner, who stands between these two, has no line, so
  // stepping back from the Witch has to hide hers.
  Replace("Tables/SpeechBubble.json", R"([
    {"Id": 1001, "SpeechType": "Costume", "Key": "CostumeScoutLine1", "Duration": 2000, "Chance": 1},
    {"Id": 1003, "SpeechType": "Costume", "Key": "CostumeWitchLine1", "Duration": 4000, "Chance": 1}])");
  Start();
  PressTab(Tab::Costume);
  const ui::UISpeechBubble& line = *Wardrobe().GetNode()->GetInChildren<ui::UISpeechBubble>(engine::Inactive::Include);
  const auto up = [&line] { return line.GetNode()->IsActive(); };
  // Open means shown, not on its way out, and grown to full height. The bubble can be active
  // without being open while it closes.
  const auto open = [&] { return up() && !line.IsClose && line.GetNode()->LocalScale().y == 1; };
  ASSERT_TRUE(up());
  StepSeconds(1.5f);
  EXPECT_TRUE(open());
  EXPECT_TRUE(StepUntil([&] { return !up(); }, 0.5f));

  Browse(kWitch);
  StepSeconds(0.5f);
  ASSERT_TRUE(open());
  Press(Wardrobe().button_previous);
  EXPECT_EQ(Wardrobe().SelectCostume, kMiner);
  EXPECT_FALSE(up());

  Press(Wardrobe().button_next);
  // The line shown again gets its whole 4 seconds: it still stands after 3.4, though its first
  // showing began over half a second sooner, and is gone within the next 0.5.
  StepSeconds(3.4f);
  EXPECT_TRUE(open());
  EXPECT_TRUE(StepUntil([&] { return !up(); }, 0.5f));
}

TEST_F(WardrobeTest, AStatBarShowsTheGainInGreenAndTheLossInRed) {
  Start();
  PressTab(Tab::Costume);
  ui::UIStatGauge& bar = *Wardrobe().UIStatGraph->Normal.Health;
  // The front bar ends at the smaller of the selected value and the worn 5, the back bar at the
  // larger. With 8 of 10 they stand at 0.5 and 0.8 in the colour for a gain. A maximum of 0 gives
  // two empty bars instead of a division by zero.
  const struct {
    int Select, Max;
    float Front, Back;
    engine::Color Paint;
  } cases[] = {{5, 10, 0.5f, 0.5f, bar.Default},
               {8, 10, 0.5f, 0.8f, bar.Up},
               {2, 10, 0.2f, 0.5f, bar.Down},
               {5, 0, 0, 0, bar.Default}};
  for (const auto& c : cases) {
    bar.SetGauge(c.Select, 5, 0, c.Max);
    EXPECT_FLOAT_EQ(bar.slider_forward->Value(), c.Front);
    EXPECT_FLOAT_EQ(bar.slider_backward->Value(), c.Back);
    EXPECT_EQ(bar.slider_backward->Fill->GetNode()->Get<engine::Image>()->Color, c.Paint);
  }
}

}  // namespace
