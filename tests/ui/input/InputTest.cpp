/*
 * Plays the arena through simulated input and checks what the stick, the cursor and the popups
 * make of it. The Steering tests put touches, keys and stick values into VirtualInput, while the
 * GamepadTest ones attach a virtual SDL joystick, so that their input passes through SDL's device
 * handling first. Input takes effect as frames are stepped, so a Step or a timed wait comes
 * between a press and the check on it. Popups pause the game through the time scale, which is why
 * a return to play is checked by the scale as well as by the popups.
 */
#include <SDL.h>

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/input/InputState.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "game/services/CoffeeTime.h"
#include "game/services/Sound.h"
#include "ui/ScreenTest.h"
#include "ui/input/Joystick.h"
#include "ui/input/UICursor.h"
#include "ui/menus/UISetting.h"
#include "ui/popups/UIPopupCloseButton.h"
#include "ui/popups/UIPopupCostumeList.h"
#include "ui/popups/UIPopupHero.h"
#include "ui/popups/UIPopupMessageBox.h"
#include "ui/popups/UIPopupSelectReward.h"
#include "ui/popups/UIPopupSelectSkill.h"
#include "ui/popups/UIPopupSetting.h"
#include "ui/popups/UISelectSkill.h"
#include "ui/widgets/UISpeechBubble.h"
#include "world/hero/CPlayer.h"

namespace ui {
namespace {

using engine::Vec2;
using engine::VirtualInput;

using Steering = ScreenTest;

// The lever reads 1 at full deflection. Pulling the finger back by one and a half ranges takes it
// from 1 to 1 - 1.5 = -0.5, across the centre and halfway to the left. Hiding the stick must
// change none of this.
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

// The second argument is the finger's number. All three events fall before a single Step, and
// finger 1 is still down after finger 0 goes, so the lever must stay fully to the right.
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
  // Time for any bubble from the start of play to go, since the counts below rely on starting from
  // none.
  StepSeconds(8);
  const auto bubbles = [] { return UI().GetNode()->GetAllInChildren<UISpeechBubble>().size(); };
  ASSERT_EQ(bubbles(), 0u);
  // A point slightly above the hero's position, turned into screen coordinates because
  // VirtualInput takes those.
  const Vec2 hero = engine::Camera::Main()->WorldToScreen(Vec2(Dungeon()->CPlayer()->Position()) + Vec2(0, 0.2f));
  VirtualInput::Press(hero);
  Step();
  EXPECT_EQ(bubbles(), 1u);
  EXPECT_EQ(UI().UserInput->LeverPosition(), Vec2());

  // Only a frame has passed since the first tap, so this one gets no second bubble. The press goes
  // to the stick instead, which is why the lever now leaves its centre.
  VirtualInput::Release(hero);
  VirtualInput::Press(hero);
  Step();
  EXPECT_EQ(bubbles(), 1u);
  EXPECT_NE(UI().UserInput->LeverPosition(), Vec2());
}

TEST_F(Steering, FireOnTheStickOnlyLeavesANoteInTheLog) {
  PlayInArena();
  Joystick* stick = Find<Joystick>();
  stick->Move({0.5f, 0});
  // Empties the log, so that the list compared below holds nothing but what OnFire writes.
  TakeNotes();
  stick->OnFire();
  EXPECT_THAT(TakeNotes(), testing::ElementsAre("OnFire"));
  EXPECT_EQ(stick->LeverPosition(), Vec2(0.5f, 0));
  EXPECT_EQ(stick->lever->LocalPosition().x, 0.5f * stick->leverRange);
}

// The key goes down once and is not set again, so after the revival the steering has to come from
// its held state and not from a new press.
TEST_F(Steering, AKeyHeldThroughARevivalGoesOnSteering) {
  PlayInArena();
  VirtualInput::SetKey(engine::Key::D, true);
  Step();
  Dungeon()->CPlayer()->Die(nullptr);
  // Waits for the game to stop first. Otherwise StepUntilPlaying could be satisfied by the play
  // that was going on before the death.
  ASSERT_TRUE(StepUntil([] { return !Dungeon()->IsPlayingGame(); }));
  ASSERT_TRUE(StepUntilPlaying());
  Step(2);
  EXPECT_EQ(UI().UserInput->LeverPosition(), Vec2(1, 0));
}

// The camera's tour of a stage shuts the stick; a thumb that went down meanwhile is the player's first move.
TEST_F(Steering, AThumbPutDownDuringTheOpeningTourSteersWhenTheTourEnds) {
  FinishGuides();
  UseArena(R"({"Triggers": {"Children": {"Pad": {"Extends": "Actors/Stage/PressPad", "Position": [0, 6]}}}})");
  driver::StoreRecord(driver::SettledRecord());
  Launch();
  // The tour is the time when the dungeon already plays but IsPlaying() still says no. The test
  // launches the game by itself to stop at this point.
  ASSERT_TRUE(StepUntil([] { return Dungeon() && Dungeon()->IsPlayingGame() && !IsPlaying(); }));
  ASSERT_FALSE(UI().UserInput->IsOpened()) << "the tour leaves the stick open";
  const Vec2 thumb{520, 280};
  // The only press in the test. Once the tour is over, the lever can move only through the finger
  // that is still down.
  VirtualInput::Press(thumb);
  Step();
  ASSERT_TRUE(StepUntilPlaying());
  Step();
  EXPECT_NEAR(UI().UserInput->LeverPosition().x, 1, 0.01f);
  const float startX = Dungeon()->CPlayer()->Position().x;
  StepSeconds(0.5f);
  EXPECT_GT(Dungeon()->CPlayer()->Position().x, startX + 1);

  VirtualInput::Release(thumb);
  Step();
  EXPECT_EQ(UI().UserInput->LeverPosition(), Vec2());
}

// The gamepad alone, as SDL's virtual device: its left stick steers, its right stick leads the cursor, its lower
// face button clicks and its back button is the back key.
class GamepadTest : public ScreenTest {
 protected:
  // A virtual device belongs to SDL and would outlive the fixture, to be met by the next test. The
  // index stays -1 until a device is attached, so a test that failed before that detaches nothing.
  ~GamepadTest() override {
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
  }

  void PlayWithPad() {
    // SDL drops joystick events while the application has no focus, and a test window may have
    // none, unless this hint is set.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    engine::PerRun<engine::InputState>().Pads.WatchDevices();
    PlayInArena();
    SDL_VirtualJoystickDesc model{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                  .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                  .naxes = SDL_CONTROLLER_AXIS_MAX,
                                  .nbuttons = SDL_CONTROLLER_BUTTON_MAX};
    // Attached only once the game is running, so the pad arrives as one plugged in during play.
    device_ = SDL_JoystickAttachVirtualEx(&model);
    ASSERT_GE(device_, 0) << SDL_GetError();
    Step(2);
    // SDL finds a joystick by instance only if it is already open, so a null here means that the
    // game did not react to the new device within the two steps.
    pad_ = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device_));
    ASSERT_TRUE(pad_) << "the game did not open the pad";
  }
  // Relies on SDL numbering each vertical axis right after its horizontal one. SDL's vertical axes
  // grow downwards, hence the minus: a deflection of {0, -1} writes 32767 to the vertical axis.
  // Each part must lie within -1 and 1 to fit a Sint16. The tilt holds until the next call.
  void Tilt(SDL_GameControllerAxis horizontal, Vec2 deflection) {
    SDL_JoystickSetVirtualAxis(pad_, horizontal, static_cast<Sint16>(deflection.x * SDL_JOYSTICK_AXIS_MAX));
    SDL_JoystickSetVirtualAxis(pad_, horizontal + 1, static_cast<Sint16>(-deflection.y * SDL_JOYSTICK_AXIS_MAX));
  }
  // Holds the button for one frame and releases it for another, so the game sees both changes,
  // then waits for what it opened to settle.
  void Push(SDL_GameControllerButton button) {
    for (const Uint8 down : {1, 0}) {
      SDL_JoystickSetVirtualButton(pad_, button, down);
      Step();
    }
    StepSeconds(0.3f);
  }
  // Steers the cursor by feedback: every round measures the way to the control's centre and tilts
  // the right stick fully along it, until less than 10 units are left. A failed assertion here
  // ends only this method, and the calling test goes on.
  void Click(const engine::Component* control) {
    ASSERT_TRUE(control && control->GetNode()->IsActiveInHierarchy()) << "the control is not shown";
    const UICursor* cursor = Find<UICursor>();
    ASSERT_TRUE(StepUntil([&] {
      const Vec2 way = CenterOf(*control->GetNode()) - Vec2(cursor->GetNode()->Position());
      const bool there = engine::Length(way) < 10;
      // The stick is centred in the same round that reports arrival, or the cursor would drift off
      // the control while the button is pushed.
      Tilt(SDL_CONTROLLER_AXIS_RIGHTX, there ? Vec2() : engine::Normalized(way));
      return there;
    })) << control->GetNode()->Path();
    Push(SDL_CONTROLLER_BUTTON_A);
  }
  static bool GameRuns() { return !UI().GetTopPopup() && engine::Time::Scale() == 1; }

 private:
  int device_ = -1;
  SDL_Joystick* pad_ = nullptr;
};

TEST_F(GamepadTest, TheCursorClicksLikeAFingerAndHidesWhenIdle) {
  PlayWithPad();
  Click(Find<UISetting>()->GetButton());
  EXPECT_EQ(UI().GetTopPopup(), Find<UIPopupSetting>());
  Click(Tab("Hero")->GetInChildren<engine::Toggle>());
  // Holds for an empty stack too: the click beside the popup may close the settings, but it must
  // not bring up the hero's popup behind them.
  EXPECT_THAT(UI().PopupStack, testing::Each(testing::Eq(Find<UIPopupSetting>())));

  StepSeconds(3.1f);
  EXPECT_TRUE(Find<UICursor>()->IsClosed());
}

TEST_F(GamepadTest, ItSteersAndWorksEveryPopup) {
  PlayWithPad();
  Tilt(SDL_CONTROLLER_AXIS_LEFTX, {1, 0});
  StepSeconds(0.5f);
  // Without this the hero would walk on while the cursor is at work.
  Tilt(SDL_CONTROLLER_AXIS_LEFTX, {});
  Step();
  EXPECT_GT(Dungeon()->CPlayer()->Position().x, 1);
  EXPECT_EQ(UI().UserInput->LeverPosition(), Vec2());

  auto& settings = *Find<UIPopupSetting>();
  Click(Find<UISetting>()->GetButton());
  Click(settings.toggle_bgm);
  EXPECT_FALSE(Root().Sound->IsOnBGM);
  // The exit button asks first. Cancelling must lead back to the settings, which are still open
  // beneath the question.
  Click(settings.button_exit);
  Click(Find<UIPopupMessageBox>()->button_cancel);
  EXPECT_EQ(UI().GetTopPopup(), &settings);
  Click(settings.GetNode()->GetInChildren<UIPopupCloseButton>());
  EXPECT_TRUE(GameRuns());

  FrameworkEx::Inventory()->AddCurrency(Inventory::kCoin, 1, 1000);
  // The two ways of closing alternate between the tabs, so both the close button and the back
  // button are tried on more than one popup.
  const struct {
    const char* Tab;
    bool ByBackButton;
  } tabs[] = {{"Costume", false}, {"Skill", true}, {"Hero", false}, {"Quests", true}};
  for (const auto& [tab, byBackButton] : tabs) {
    Click(Tab(tab)->GetInChildren<engine::Toggle>());
    core::UIPopup* popup = UI().GetTopPopup();
    ASSERT_TRUE(popup) << tab;
    if (auto* hero = engine::As<UIPopupHero>(popup)) {
      const int level = FrameworkEx::Contents()->GetProgress(Progress::kHeroLevel).Value();
      Click(hero->button_levelup);
      StepSeconds(1);
      EXPECT_GT(FrameworkEx::Contents()->GetProgress(Progress::kHeroLevel).Value(), level);
    }
    if (auto* wardrobe = engine::As<UIPopupCostumeList>(popup)) {
      const std::string worn = wardrobe->text_name->Text();
      Click(wardrobe->button_next);
      EXPECT_NE(wardrobe->text_name->Text(), worn);
    }
    if (byBackButton) {
      Push(SDL_CONTROLLER_BUTTON_BACK);
    } else {
      Click(popup->GetNode()->GetInChildren<UIPopupCloseButton>());
    }
    EXPECT_TRUE(GameRuns()) << tab;
  }

  // Makes the coffee break due at once instead of playing until it comes.
  Root().CoffeeTime->Wait = 0;
  ASSERT_TRUE(StepUntil([] { return Find<UIPopupCoffeeTime>()->IsOpened(); }, 5));
  Click(Find<UIPopupCoffeeTime>()->UISelectRewards.at(0));
  StepSeconds(2);
  EXPECT_TRUE(GameRuns());

  const int skills = FrameworkEx::Inventory()->SkillTotalLevel();
  FrameworkEx::Contents()->StartContent(ContentCatetory::LearnSkill, 1, 1, 1);
  ASSERT_TRUE(StepUntil([] { return Find<UIPopupSelectSkill>()->IsOpened(); }, 5));
  StepSeconds(0.5f);
  Click(Find<UIPopupSelectSkill>()->skills.at(1));
  StepSeconds(1);
  // Each offer is worth one skill level, whichever card is taken.
  EXPECT_EQ(FrameworkEx::Inventory()->SkillTotalLevel(), skills + 1);
  EXPECT_TRUE(GameRuns());
}

// With the stick held down, the list has to scroll until the lower edge of its content meets that
// of its view. Only then may the cursor go on to the bottom of the screen, so both ends are
// checked after the same ten seconds.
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
