/*
 * Feeds input through virtual devices and checks what the game reads in the frame that follows.
 * What VirtualInput or a virtual SDL joystick is given waits until Step takes it in, so several
 * events can fall within one frame. A change is reported for a single frame, while a held value
 * stays.
 */
#include "engine/base/PerRun.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Haptics.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class InputTest : public EngineTest {
 protected:
  std::vector<PointerEvent> NextPointers() {
    Step();
    // Copied out, so that a later step can't change a result under test.
    return {Input::Pointers().begin(), Input::Pointers().end()};
  }
};

TEST_F(InputTest, EveryPressEndsOnceUnderItsOwnId) {
  // The drag comes before its press and the second release after its end, so neither is reported.
  // Pointers 7 and 3 get ids 0 and 1, in the order of their presses.
  VirtualInput::Drag({1, 1}, 7);
  VirtualInput::Press({10, 20}, 7);
  VirtualInput::Press({30, 40}, 3);
  VirtualInput::Release({11, 21}, 7);
  VirtualInput::Release({11, 21}, 7);
  VirtualInput::Drag({35, 45}, 3);
  EXPECT_THAT(
      NextPointers(),
      ElementsAre(FieldsAre(PointerPhase::Down, 0, Vec2(10, 20)), FieldsAre(PointerPhase::Down, 1, Vec2(30, 40)),
                  FieldsAre(PointerPhase::Up, 0, Vec2(11, 21)), FieldsAre(PointerPhase::Move, 1, Vec2(35, 45))));
  EXPECT_THAT(NextPointers(), IsEmpty());

  // Minimizing cancels the press that is still down, at its last place, (35, 45). The release that
  // follows finds nothing to end.
  VirtualInput::SetMinimized(true);
  VirtualInput::Release({0, 0}, 3);
  EXPECT_THAT(NextPointers(), ElementsAre(FieldsAre(PointerPhase::Cancel, 1, Vec2(35, 45))));
}

TEST_F(InputTest, KeysMoveNoFasterOnTheDiagonalAndReportOnlyChanges) {
  VirtualInput::SetKey(Key::W, true);
  VirtualInput::SetKey(Key::Right, true);
  Step();
  EXPECT_TRUE(Input::Performed(Action::Move));
  // Up and right together make (1, 1), which is scaled to length 1: 0.707 each way.
  EXPECT_NEAR(Input::Value(Action::Move).x, 0.707f, 0.001f);
  EXPECT_NEAR(Input::Value(Action::Move).y, 0.707f, 0.001f);
  Step();
  EXPECT_FALSE(Input::Performed(Action::Move));

  // W is still held, so S cancels it out. The value falls to zero, and that counts as a change
  // too.
  VirtualInput::SetKey(Key::S, true);
  VirtualInput::SetKey(Key::Right, false);
  Step();
  EXPECT_TRUE(Input::Performed(Action::Move));
  EXPECT_EQ(Input::Value(Action::Move), Vec2(0));
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameCountsForThatFrame) {
  // Down and up again before the step, so nothing is held any more when the frame looks.
  for (const bool down : {true, false}) {
    VirtualInput::SetKey(Key::Escape, down);
    VirtualInput::SetKey(Key::Space, down);
    VirtualInput::SetButton(PadButton::South, down);
  }
  Step();
  EXPECT_TRUE(Input::BackReleased() && Input::WentDown(Key::Space) && Input::Performed(Action::Fire));
  Step();
  EXPECT_FALSE(Input::BackReleased() || Input::WentDown(Key::Space) || Input::Performed(Action::Fire));
}

TEST_F(InputTest, AGamepadPluggedInDuringPlaySteersRumblesAndLetsGoWhenPulledOut) {
  // Without this hint SDL drops joystick events while no window has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  PerRun<InputState>().Pads.WatchDevices();
  Step();

  int rumbles = 0;
  SDL_VirtualJoystickDesc model{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                .naxes = SDL_CONTROLLER_AXIS_MAX,
                                .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                .userdata = &rumbles};
  // Counts only calls with a strong-motor value above zero, so stopping a rumble adds nothing. The
  // comma makes it return 0, which is success to SDL.
  model.Rumble = [](void* count, Uint16 low, Uint16) { return *static_cast<int*>(count) += low > 0, 0; };
  const int device = SDL_JoystickAttachVirtualEx(&model);
  ASSERT_GE(device, 0) << SDL_GetError();
  Step(2);
  // SDL finds a joystick by its instance id only once it has been opened, so this also tells
  // whether the game took the pad.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
  ASSERT_TRUE(pad) << "the game did not open the pad";

  // SDL's stick axes grow downward, so the minimum is fully up and must read as +1. The other
  // stick's 3000 is about 0.09 of the full range.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 3000);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_BACK, 1);
  Step();
  EXPECT_NEAR(Input::Value(Action::Move).y, 1, 0.0001f);
  EXPECT_EQ(Input::Value(Action::Look), Vec2(0)) << "drift stays in the dead zone";
  EXPECT_TRUE(Input::Performed(Action::Fire));

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_BACK, 0);
  Step();
  EXPECT_TRUE(Input::BackReleased());

  Haptics::Play(Haptic::Success);
  Haptics::SetOn(false);
  // Comes after the switch-off, so only the first call may reach the pad.
  Haptics::Vibrate();
  EXPECT_EQ(rumbles, 1);

  // Pulled out with the stick still pushed up, which must not leave the hero walking.
  SDL_JoystickDetachVirtual(device);
  Step();
  EXPECT_EQ(Input::Value(Action::Move), Vec2(0));
}

}  // namespace
