/*
 * Requests rewarded videos from various sources and checks the single answer each request gets. A
 * donation plays a clip that holds the game, and the answer arrives when the clip ends or is
 * closed; other sources are granted at once without a clip. Answers collect in answers_ in the
 * order they come, so a duplicate or a missing one shows up.
 */
#include "engine/base/Time.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Preferences.h"
#include "engine/services/Services.h"
#include "engine/services/desktop/ClipAds.h"
#include "engine/services/desktop/RewardedClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/services/CAds.h"
#include "support/GameTest.h"
#include "ui/input/UICursor.h"
#include "ui/widgets/UIToastMessage.h"

namespace {

using engine::Preferences;
using engine::RewardedClip;
using engine::VirtualInput;
using testing::ElementsAre;
using testing::HasSubstr;

class RewardedVideoTest : public GameTest {
 protected:
  RewardedVideoTest() { UseArena(); }

  void Request(const std::string& from, bool skipAd = false) {
    Dungeon()->CAds->ShowRewardAd(from, {&requester_, [this](bool succeed) { answers_.push_back(succeed); }}, skipAd);
  }
  static int QuestCount() { return Preferences::GetInt("CBeginnerQuest.ViewAd"); }

  // Moves the gamepad's cursor there with the right stick, and fires.
  void ClickWithGamepad(engine::Vec2 target) {
    // Steers as well as tests: each call points the stick from the cursor to the target, and
    // within 10 units it lets go and reports arrival. The way is worked out anew each time,
    // because the cursor moves between calls.
    const auto arrived = [target] {
      const engine::Vec2 way = target - engine::Vec2{Find<ui::UICursor>()->GetNode()->Position()};
      VirtualInput::SetStick(engine::PadStick::Right,
                             engine::Length(way) < 10 ? engine::Vec2{} : engine::Normalized(way));
      return engine::Length(way) < 10;
    };
    ASSERT_TRUE(StepUntil(arrived, 3));
    VirtualInput::SetButton(engine::PadButton::South, true);
    Step(2);
  }

  engine::Object requester_;
  std::vector<bool> answers_;
};

TEST_F(RewardedVideoTest, OtherSourcesAreGrantedOnTheTap) {
  Play(driver::SettledRecord());
  Request("chest");
  Request("learn_skill", true);
  EXPECT_THAT(answers_, ElementsAre(true, true));
  // Two grants, but the quest counts one view.
  EXPECT_EQ(QuestCount(), 1);
  EXPECT_FALSE(Preferences::HasKey("AD") || Find<RewardedClip>());
}

TEST_F(RewardedVideoTest, AWatchedClipHoldsTheGameCountsDownAndPaysOnce) {
  Play(driver::SettledRecord());
  // Set well below the full three minutes, so the check further down can see that the clip has
  // started the countdown afresh.
  Root().CoffeeTime->Wait = 20;
  Request("donation");
  // Asked while the first clip is playing; it must neither open a second clip nor add another
  // true.
  Request("coffee");
  StepSeconds(4.5f);
  // The game's time stands still, yet the countdown goes on, so the clip does not run on scaled
  // time.
  EXPECT_EQ(engine::Time::Scale(), 0);
  EXPECT_EQ(Find<RewardedClip>()->Countdown->Text(), "1");
  EXPECT_THAT(answers_, testing::IsEmpty());

  StepSeconds(1);
  EXPECT_THAT(answers_, ElementsAre(true));
  EXPECT_FALSE(Root().IsPause() || Find<RewardedClip>());
  // The three counters together make 3, one from each for a single clip.
  EXPECT_EQ(Preferences::GetInt("AD") + Preferences::GetInt("Donation") + QuestCount(), 3);
  EXPECT_GT(Root().CoffeeTime->Wait, 179);
  EXPECT_THAT(Events(), testing::ContainsRegex("TryPromotion_donation.*view_promotion.*CompletePromotion_donation"));
  EXPECT_TRUE(Dungeon()->CAds->CanShowAd());
}

TEST_F(RewardedVideoTest, EveryWayOfClosingEarlyAnswersFalseOnceAndFreesTheGame) {
  Play(driver::SettledRecord());
  // The clip is looked up inside each lambda, since every round opens a new one.
  const std::function<void()> ways[] = {[&] { PressBack(); }, [&] { Tap(Find<RewardedClip>()->Close->GetNode()); },
                                        [&] { ClickWithGamepad(CenterOf(*Find<RewardedClip>()->Close->GetNode())); }};
  for (const auto& close : ways) {
    answers_.clear();
    Request("chest_donation");
    StepSeconds(0.5f);
    close();
    Step(2);
    EXPECT_TRUE(UI().GetHUD<ui::UIToastMessage>()->IsOpened());
    // Longer than the clip would have run, so a late second answer from its normal end would be
    // caught here.
    StepSeconds(6);
    EXPECT_THAT(answers_, ElementsAre(false));
    EXPECT_FALSE(Root().IsPause());
  }
  EXPECT_EQ(QuestCount(), 0);
}

TEST_F(RewardedVideoTest, AClipThatFailsToOpenAnswersFalse) {
  // Without its content the clip cannot open. The donation is refused and the game must not stay
  // paused, while the chest needs no clip and is still granted.
  Replace("Clips/InnSoup.json", std::nullopt);
  Play(driver::SettledRecord());
  Request("donation");
  Request("chest");
  EXPECT_THAT(answers_, ElementsAre(false, true));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("failed to open full screen content")));
  EXPECT_FALSE(Root().IsPause());
}

TEST_F(RewardedVideoTest, AFailedLoadIsTriedAgainAndRequestsMeanwhileAnswerFalse) {
  struct SlowAds : engine::ClipAds {
    // Holds the callback back, so the test decides when and how a load ends.
    void LoadRewarded(const std::string&, engine::Callback<Loaded> done) override { Pending = done; }
    engine::Callback<Loaded> Pending;
  };
  // Installed before Play, so the game's first load already arrives here.
  auto& ads = static_cast<SlowAds&>(*(engine::Services::Get().Ads = std::make_unique<SlowAds>()));
  Play(driver::SettledRecord());

  ads.Pending.CallOnce({.Error = "no fill"});
  EXPECT_THAT(TakeErrors(), ElementsAre("Rewarded ad failed to load an ad with error : no fill"));
  // Gives the game a frame to ask for another load, which replaces Pending. That load is still
  // open when the donation is requested, hence the false.
  Step();
  Request("donation");
  EXPECT_THAT(answers_, ElementsAre(false));

  // The qualified call goes past the override and really loads the clip, answering the callback of
  // the second attempt.
  ads.ClipAds::LoadRewarded("Clips/InnSoup", ads.Pending);
  EXPECT_TRUE(Dungeon()->CAds->CanShowAd());
}

}  // namespace
