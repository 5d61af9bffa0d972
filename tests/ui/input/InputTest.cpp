#include "engine/input/VirtualInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "ui/ScreenTest.h"
#include "ui/input/Joystick.h"
#include "ui/input/UICursor.h"
#include "ui/popups/UIPopupSetting.h"
#include "ui/widgets/UISpeechBubble.h"
#include "world/hero/CPlayer.h"

namespace ui {
namespace {

using engine::Vec2;
using engine::VirtualInput;

using Steering = ScreenTest;

TEST_F(Steering, ATouchPullsTheLeverFromTheBaseEvenWhenHidden) {
  PlayInArena();
  Joystick* stick = Find<Joystick>();
  stick->SetIsShow(false);
  const Vec2 far = Vec2(stick->frame->Position()) + Vec2(250, 0);
  VirtualInput::Press(far);
  StepSeconds(0.5f);
  EXPECT_NEAR(stick->LeverPosition().x, 1, 0.01f);
  EXPECT_GT(Dungeon()->CPlayer()->Position().x, 1);

  VirtualInput::Drag(far - Vec2(1.5f * stick->leverRange, 0));
  Step();
  EXPECT_NEAR(stick->LeverPosition().x, -0.5f, 0.02f);
  VirtualInput::Release(far);
  Step();
  EXPECT_EQ(stick->LeverPosition(), Vec2());
}

TEST_F(Steering, LiftingAnEarlierFingerDoesNotStopTheHero) {
  PlayInArena();
  VirtualInput::Press({200, 280}, 0);
  VirtualInput::Press({520, 280}, 1);
  VirtualInput::Release({200, 280}, 0);
  Step();
  EXPECT_NEAR(UI().UserInput->LeverPosition().x, 1, 0.01f);
}

TEST_F(Steering, TheHeroAnswersOneTapASecond) {
  PlayInArena();
  StepSeconds(8);
  const auto bubbles = [] { return UI().GetNode()->GetAllInChildren<UISpeechBubble>().size(); };
  ASSERT_EQ(bubbles(), 0u);
  const Vec2 hero = engine::Camera::Main()->WorldToScreen(Vec2(Dungeon()->CPlayer()->Position()) + Vec2(0, 0.2f));
  VirtualInput::Press(hero);
  Step();
  EXPECT_EQ(bubbles(), 1u);
  EXPECT_EQ(UI().UserInput->LeverPosition(), Vec2());

  VirtualInput::Release(hero);
  VirtualInput::Press(hero);
  Step();
  EXPECT_EQ(bubbles(), 1u);
  EXPECT_NE(UI().UserInput->LeverPosition(), Vec2());
}

TEST_F(Steering, AKeyHeldThroughARevivalGoesOnSteering) {
  PlayInArena();
  VirtualInput::SetKey(engine::Key::D, true);
  Step();
  Dungeon()->CPlayer()->Die(nullptr);
  ASSERT_TRUE(StepUntil([] { return !Dungeon()->IsPlayingGame(); }));
  ASSERT_TRUE(StepUntilPlaying());
  Step(2);
  EXPECT_EQ(UI().UserInput->LeverPosition(), Vec2(1, 0));
}

TEST_F(Steering, TheCursorClicksLikeAFingerAndHidesWhenIdle) {
  PlayInArena();
  UICursor* cursor = Find<UICursor>();
  const auto click = [&](const engine::Node* node) {
    ASSERT_TRUE(StepUntil([&] {
      const Vec2 way = CenterOf(*node) - Vec2(cursor->GetNode()->Position());
      const bool there = engine::Length(way) < 10;
      VirtualInput::SetStick(engine::PadStick::Right, there ? Vec2() : engine::Normalized(way));
      return there;
    }));
    for (const bool down : {true, false}) {
      VirtualInput::SetButton(engine::PadButton::South, down);
      Step();
    }
  };
  click(Named("Playing")->Find("Settings"));
  EXPECT_EQ(UI().GetTopPopup(), Find<UIPopupSetting>());
  click(Tab("Hero"));
  EXPECT_THAT(UI().PopupStack, testing::Each(testing::Eq(Find<UIPopupSetting>())));

  StepSeconds(3.1f);
  EXPECT_TRUE(cursor->IsClosed());
}

TEST_F(Steering, TheCursorScrollsAListBeforeItLeavesIt) {
  PlayInArena();
  Tap(Tab("Skill"));
  StepSeconds(0.5f);
  const auto* list = UI().GetTopPopup()->GetNode()->GetInChildren<engine::ScrollView>();
  VirtualInput::SetStick(engine::PadStick::Right, {0, -1});
  StepSeconds(10);
  EXPECT_GT(list->Offset(), 0);
  EXPECT_NEAR(engine::Rect::OnCanvas(*list->Content).Min.y, engine::Rect::OnCanvas(*list->GetNode()).Min.y, 1);
  EXPECT_LT(Find<UICursor>()->GetNode()->Position().y, 10);
}

}  // namespace
}  // namespace ui
