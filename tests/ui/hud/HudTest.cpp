#include "engine/platform/NumberFormat.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/BaseCamera.h"
#include "game/records/Contents.h"
#include "tables/localisation/RowText.h"
#include "tools/driver/LineWatch.h"
#include "ui/ScreenTest.h"
#include "ui/hud/UICombat.h"
#include "ui/hud/UIDamaged.h"
#include "ui/hud/UIHero.h"
#include "ui/widgets/UIContentProgress.h"
#include "ui/widgets/UICurrencyGrid.h"
#include "ui/widgets/UISpeechBubble.h"
#include "ui/widgets/UISpeechLayout.h"
#include "ui/widgets/UIToastMessage.h"
#include "ui/widgets/UITopMenu.h"
#include "world/characters/APoint.h"
#include "world/hero/CPlayer.h"
#include "world/stage/ANPC.h"

namespace ui {
namespace {

class Hud : public ScreenTest {
 protected:
  // A bubble of two seconds over a speaker of its own, who stands there in the world.
  UISpeechBubble* Say(const char* key, engine::Vec3 at) {
    if (!speaker_) speaker_ = Make(R"({"Components": {"AUINode": {}}})")->Get<actor::AUINode>();
    speaker_->SetPosition(at);
    return Say(key, speaker_.Get());
  }
  UISpeechBubble* Say(const char* key, actor::AUINode* speaker) {
    auto* bubble = UI().AllocUIGame<UISpeechBubble>();
    return bubble->SetText(key)->SetDuration(2)->SetUINode(speaker)->Animation({bubble, [this] { ++closed_; }});
  }
  // A speaker whose feet stand that far over the middle of the screen, and whose head is `tall` over them.
  actor::AUINode* Speaker(engine::Vec2 feet, float tall) {
    engine::Node* body = Make(R"({"Children": {"Head": {"Components": {"AUINode": {}}}}})");
    body->SetPosition(Camera() + engine::Vec3(feet, 0));
    body->Find("Head")->SetLocalPosition({0, tall, 0});
    return body->GetInChildren<actor::AUINode>();
  }
  static engine::Vec3 Camera() { return {engine::Vec2(Find<core::BaseCamera>()->GetPosition()), 0}; }
  engine::Handle<actor::AUINode> speaker_;
  int closed_ = 0;
};

TEST_F(Hud, CountersFollowTheInventoryAndComeBackOnceAfterADeath) {
  engine::NumberFormat::OverrideDecimalMark(".");
  PlayInArena(R"({"StageCurrencys": [{"Id": 3, "Level": 1, "MaxAmount": 5}]})");
  const auto apples = [] { return Find<UICurrencyGrid>()->GetNode()->GetAllInChildren<UICurrency>(); };
  EXPECT_TRUE(apples().empty());
  FrameworkEx::Inventory()->AddCurrency(Inventory::kCoin, 2, 1250);
  FrameworkEx::Inventory()->AddCurrency(3, 1, 4);
  EXPECT_EQ(Find<UITopMenu>()->Silver->text_current->Text(), "1.25K");
  ASSERT_EQ(apples().size(), 1u);
  EXPECT_EQ(apples()[0]->BG->Color, engine::Color());

  Dungeon()->CPlayer()->Die(nullptr);
  ASSERT_TRUE(StepUntil([] { return !Dungeon()->IsPlayingGame(); }));
  ASSERT_TRUE(StepUntilPlaying());
  FrameworkEx::Inventory()->AddCurrency(3, 1, 9);
  StepSeconds(1);
  ASSERT_EQ(apples().size(), 1u);
  EXPECT_EQ(apples()[0]->text_current->Text(), "5");
  EXPECT_EQ(apples()[0]->BG->Color, (engine::Color{1, 0, 0}));
  EXPECT_EQ(apples()[0]->Ani->LocalPosition(), engine::Vec3(0));
}

TEST_F(Hud, ABarOpenedWhileItClosesStaysOpen) {
  PlayInArena();
  Find<UITopMenu>()->Close();
  Step(3);
  Find<UITopMenu>()->Open();
  StepSeconds(1);
  EXPECT_TRUE(Find<UITopMenu>()->IsOpened());
}

TEST_F(Hud, PipsShowTheShareThatIsPaid) {
  PlayInArena();
  for (const auto& [progress, max, pips] : {std::tuple{3, 6, 3}, {3, 4, 4}, {9, 4, 6}, {3, 0, 0}}) {
    UICombat::Current->SetMax(max)->SetProgress(progress);
    EXPECT_EQ(std::ranges::count_if(Find<UIFood>()->Childs, [](auto& pip) { return pip->IsActive(); }), pips);
  }
}

TEST_F(Hud, TheVignetteStepsWithHealthAndFlashesForASecondAfterTheLastHit) {
  PlayInArena();
  UIDamaged* damaged = Find<UIDamaged>();
  for (const auto& [health, step] : {std::pair{100, 0}, {90, 1}, {51, 1}, {50, 2}, {20, 2}, {19, 3}, {0, 3}})
    EXPECT_EQ(damaged->SetHealth(health, 100)->Now.Damaged.Get(), damaged->Steps[step].Damaged.Get()) << health;
  damaged->SetHealth(100, 100);
  for (int hit = 0; hit < 2; ++hit) {
    damaged->SetDamaged();
    StepSeconds(0.8f);
    EXPECT_TRUE(damaged->Now.Damaged->IsLive());
  }
  StepSeconds(0.3f);
  EXPECT_FALSE(damaged->Now.Damaged->IsLive());
}

TEST_F(Hud, TheHeroTabsGaugesStayFullAtTheTopLevel) {
  PlayInArena();
  EXPECT_EQ(UIHero::Current->Guage->Material.Progress, 0);
  FrameworkEx::Contents()->AddProgress(Progress::kHeroLevel, 999);
  StepSeconds(2);
  EXPECT_EQ(UIHero::Current->Guage->Material.Progress, 1);
  EXPECT_EQ(UIHero::Current->CanUpGuage->Material.Progress, 1);
}

TEST_F(Hud, ASecondToastStartsOverEvenUnderAPause) {
  PlayInArena();
  Tap(Tab("Skill"));
  for (int toast = 0; toast < 2; ++toast) {
    UIToastMessage::Show("CommingSoon");
    StepSeconds(1.5f);
    EXPECT_TRUE(Find<UIToastMessage>()->IsOpened());
  }
  StepSeconds(0.2f);
  EXPECT_TRUE(Find<UIToastMessage>()->IsClosed());
}

TEST_F(Hud, BubblesCloseOnTimeUnderAPauseAndWithoutTheirSpeaker) {
  PlayInArena();
  const engine::Lease<UISpeechBubble> first = Say("NotifyFull", {1, -2, 0});
  const engine::Lease<UISpeechBubble> second = Say("NotifyThanks", {1, -2, 0});
  speaker_->GetNode()->Destroy();
  Tap(Tab("Skill"));
  StepSeconds(1.9f);
  EXPECT_EQ(closed_, 0);
  StepSeconds(0.4f);
  EXPECT_EQ(closed_, 2);
  EXPECT_FALSE(first || second);
}

TEST_F(Hud, ALaterLineOfASpeakerIsInFrontAndTheEarlierOneStandsWholeAboveIt) {
  PlayInArena();
  const auto balloon = [](const UISpeechBubble& bubble) { return engine::Rect::OnCanvas(*bubble.Balloon); };
  const engine::Lease<UISpeechBubble> first = Say("GuideJoystick", {-1, -2.5f, 0});
  StepSeconds(0.6f);
  const float alone = balloon(*first).Min.y;
  const engine::Lease<UISpeechBubble> second = Say("NotifyFull", {-1, -2.5f, 0})->SetDuration(0.8f);
  const auto order = [](const UISpeechBubble& bubble) { return bubble.GetNode()->Get<engine::SiblingOrder>()->Order; };
  EXPECT_GT(order(*second), order(*first));
  StepSeconds(0.7f);
  EXPECT_EQ(first->GetNode()->Get<engine::CanvasGroup>()->Alpha, 1);
  EXPECT_GE(balloon(*first).Min.y, balloon(*second).Max.y);
  // Once the later line has folded shut, the earlier one is back over its speaker.
  StepSeconds(0.3f);
  ASSERT_TRUE(first && !second);
  EXPECT_NEAR(balloon(*first).Min.y, alone, 0.5f);
}

// As stage 1 begins, the innkeeper stands up and to the right of the hero. She has a line up, begun while the stage
// was loading or after the hero's first line, when the hero says the stage's line and then the first guide's. When she
// speaks again, four lines leave no room under the bars and earlier ones may fold; but whatever is up reads whole.
class StageOneLines : public Hud, public testing::WithParamInterface<bool> {
 protected:
  static bool InnkeeperSays(const char* key) {
    actor::ANPC* innkeeper = Find<actor::ANPC>();
    table::RowSpeechBubble line;
    line.Id = 1;
    line.Key = key;
    line.Duration = 6000;
    return innkeeper && innkeeper->Speech(line);
  }
  // Whether a bubble shows that line, or stands open with it.
  static bool Shows(const char* key, bool open = false) {
    bool shows = false;
    engine::Scene::Root().ForEachInChildren<UISpeechBubble>(engine::Inactive::Skip, [&](const UISpeechBubble& bubble) {
      shows = shows || ((!open || !bubble.IsClose) && bubble.Text->Text() == table::RowText::GetString(key));
    });
    return shows;
  }
  static bool IsUp(const char* key) { return Shows(key, true); }
  bool StepWatchingUntil(const std::function<bool()>& condition, float seconds = 30) {
    return StepUntil([&] { return lines_.Watch(), condition(); }, seconds);
  }
  driver::LineWatch lines_;
};

TEST_P(StageOneLines, TheHeroAndTheInnkeeperReadEachOthersLinesWhole) {
  const bool whileLoading = GetParam();
  UseArena(R"({"Props": {"Children": {"Innkeeper": {"Extends": "Actors/Stage/NPC", "Position": [1.5, 1],
      "Components": {"ANPC": {"WaitMin": 100, "WaitMax": 100}}}}}})");
  driver::StoreRecord(driver::SettledRecord());
  Launch();
  ASSERT_TRUE(!whileLoading || StepWatchingUntil([] { return InnkeeperSays("SpeechNPC1_3"); }));
  ASSERT_TRUE(StepWatchingUntil([] { return Shows("SpeechEnterStage1"); }));
  ASSERT_TRUE(whileLoading || InnkeeperSays("SpeechNPC1_3"));
  EXPECT_FALSE(Shows("GuideJoystick"));
  EXPECT_TRUE(
      StepWatchingUntil([] { return IsUp("GuideJoystick") && IsUp("SpeechNPC1_3") && IsUp("SpeechEnterStage1"); }, 5));
  ASSERT_TRUE(InnkeeperSays("SpeechNPC1_1"));
  ASSERT_TRUE(StepWatchingUntil([] { return IsUp("SpeechNPC1_1"); }));
  EXPECT_TRUE(IsUp("GuideJoystick"));
  EXPECT_EQ(lines_.CoveredFrames(), 0);
}

INSTANTIATE_TEST_SUITE_P(Hud, StageOneLines, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "SheBeganWhileTheStageLoaded" : "SheBeganAfterTheHerosFirstLine";
});

TEST_F(Hud, ABubbleStaysOnTheScreenWhileItsSpeakerDoes) {
  PlayInArena();
  const UIContentProgress& bars = *Find<UIContentProgress>();
  const float barsBottom = std::min(engine::Rect::OnCanvas(*bars.GetNode()).Min.y,
                                    engine::Rect::OnCanvas(*bars.UITimeReduce->GetNode()).Min.y);
  // The first speaker's head is under the bars over the top, the second's just below them. The last is a tall boss at
  // the top of the screen, whose head is far above it while its feet are in sight.
  const struct {
    engine::Vec2 Feet;
    float Tall;
  } speakers[] = {{{2.7f, 5.5f}, 0}, {{2.7f, 4}, 0}, {{-2.7f, 0}, 0}, {{-0.5f, 2.5f}, 3.5f}, {{-3.2f, -1}, 1}};
  for (const auto& speaker : speakers) {
    driver::LineWatch lines;
    const UISpeechBubble* bubble = Say("GuideJoystick", Speaker(speaker.Feet, speaker.Tall));
    StepUntil([&] { return lines.Watch(), false; }, 1);
    const engine::Box box = engine::Rect::OnCanvas(*bubble->Balloon);
    EXPECT_GE(box.Min.x, 0) << speaker.Feet.x;
    EXPECT_LE(box.Max.x, engine::kCanvasWidth);
    EXPECT_LE(box.Max.y, barsBottom) << speaker.Feet.y;
    EXPECT_EQ(lines.HiddenFrames(), 0) << speaker.Feet.y;
  }
}

// Two lines of one speaker whose head is near the bars stand one over the other, each its whole time, as long as the
// speaker leaves room for them over its feet; the earlier folds first only where it leaves none.
TEST_F(Hud, ALineFoldsBeforeItsTimeOnlyForWantOfRoom) {
  PlayInArena();
  const struct {
    float Feet, Tall;
    int EarlyFolds;
  } speakers[] = {{1.5f, 2.5f, 0}, {3.4f, 0.6f, 1}};
  for (const auto& speaker : speakers) {
    ASSERT_TRUE(StepUntil([] { return !Find<UISpeechLayout>()->GetNode()->GetInChildren<UISpeechBubble>(); }));
    driver::LineWatch lines;
    closed_ = 0;
    actor::AUINode* head = Speaker({1, speaker.Feet}, speaker.Tall);
    Say("NotifyFull", head);
    Say("NotifyThanks", head);
    EXPECT_TRUE(StepUntil([&] { return lines.Watch(), closed_ == 2; }, 2.5f));
    EXPECT_EQ(lines.Lines(), 2);
    EXPECT_EQ(lines.EarlyFolds(), speaker.EarlyFolds) << speaker.Feet;
    EXPECT_EQ(lines.CoveredFrames(), 0);
    EXPECT_EQ(lines.HiddenFrames(), 0);
  }
}

}  // namespace
}  // namespace ui
