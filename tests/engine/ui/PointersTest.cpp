/*
 * Drives buttons, toggles, scroll views and snap lists with simulated fingers and a wheel, and
 * checks which of them respond. Show builds a canvas whose buttons and toggles write to one shared
 * list, Swipe and Tap move a finger frame by frame, and Heard hands the list over and empties it,
 * so that each check covers only what came since the last. Finger input is followed by a stepped
 * frame, whereas Pointers::Click acts at once.
 */
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SnapList.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{360, 640};

class UiPointers : public EngineTest {
 protected:
  // Every button and toggle among the children reports to `heard_`.
  Node* Show(const std::string& children, int order = 0) {
    Node* canvas = Make(R"({"Components": {"Canvas": {"Order": )" + std::to_string(order) + R"(}}, "Children": {)" +
                        children + "}}");
    // Inactive ones are included. The listeners go in before the first Step, so a report made
    // during that frame is heard too.
    canvas->ForEachInChildren<Button>(Inactive::Include, [this](Button& button) {
      button.OnClick.Add({&button, [this, &button] { heard_.push_back(button.GetNode()->Name); }});
    });
    canvas->ForEachInChildren<Toggle>(Inactive::Include, [this](Toggle& toggle) {
      toggle.OnValueChanged.Add(
          {&toggle, [this, &toggle](bool on) { heard_.push_back(toggle.GetNode()->Name + (on ? " on" : " off")); }});
    });
    Step();
    return canvas;
  }
  void Swipe(Vec2 from, Vec2 to, int frames = 1) {
    VirtualInput::Press(from);
    for (int i = 1; i <= frames; ++i) {
      // The cast avoids a whole-number division, which would give 0 for each frame but the last. A
      // move of 120 in 6 frames goes 20 at a time.
      VirtualInput::Drag(from + (to - from) * (static_cast<float>(i) / frames));
      Step();
    }
    VirtualInput::Release(to);
    Step();
  }
  void Tap(Vec2 at) { Swipe(at, at); }
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

 private:
  std::vector<std::string> heard_;
};

TEST_F(UiPointers, AClickNeedsThePressAndTheReleaseOnAWorkingButton) {
  Button* button = Show(R"("Under": {"Components": {"Button": {}}}, "A": {"Components": {"Rect": {}, "Button": {}}})")
                       ->Find("A")
                       ->Get<Button>();
  // A reaches 50 to each side of the middle, so a release 40 away is still on it. One 90 away
  // lands on Under, which has no Rect and fills the canvas behind.
  Swipe(kMiddle, kMiddle + Vec2(40, 0));
  EXPECT_THAT(Heard(), ElementsAre("A"));

  Swipe(kMiddle, kMiddle + Vec2(90, 0));
  button->Interactable = false;
  Tap(kMiddle);
  button->Interactable = true;
  button->SetEnabled(false);
  Tap(kMiddle);
  // Under stays silent in all three cases: A keeps the press even when it is not interactable or
  // its button is disabled.
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(UiPointers, FingersAreToldApartAndMayOutliveWhatTheyPressed) {
  Node* canvas = Show(R"("A": {"Components": {"Rect": {}, "Button": {}}},
                         "B": {"Position": [200, 0], "Components": {"Rect": {}, "Button": {}}})");
  VirtualInput::Press(kMiddle, 0);
  VirtualInput::Press(kMiddle + Vec2(200, 0), 1);
  Step();
  canvas->Find("B")->Destroy();
  Step();
  // Finger 1 lifts where B used to be, and finger 0 must still click A afterwards.
  VirtualInput::Release(kMiddle + Vec2(200, 0), 1);
  VirtualInput::Release(kMiddle, 0);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("A"));
}

TEST_F(UiPointers, NeitherFingerNorCursorReachesThroughWhatIsInFront) {
  // This canvas is made first, but its higher order puts it in front of the next one.
  Node* cover = Show(R"("Backdrop": {"Components": {"Image": {"Blocks": true}}})", 5);
  Show(R"("Raised": {"Components": {"Button": {}, "SiblingOrder": {}}}, "Plain": {"Components": {"Button": {}}})");
  Tap(kMiddle);
  EXPECT_EQ(Pointers::Click(kMiddle), cover->Find("Backdrop"));
  EXPECT_THAT(Heard(), IsEmpty());

  cover->SetActive(false);
  Pointers::Click(kMiddle);
  // Plain is the later sibling and would lie on top, were it not for the SiblingOrder on Raised.
  // The cover stops blocking at once, without a frame in between.
  EXPECT_THAT(Heard(), ElementsAre("Raised"));
}

TEST_F(UiPointers, AGroupReportsOffThenOnAndOnAgain) {
  Node* canvas = Show(R"("Tabs": {"Components": {"ToggleGroup": {}}, "Children": {
    "A": {"Components": {"Rect": {}, "Toggle": {"Group": "Tabs"}}},
    "B": {"Position": [200, 0], "Components": {"Rect": {}, "Toggle": {"Group": "Tabs", "IsOn": true}}}}})");
  Tap(kMiddle);
  Tap(kMiddle);
  canvas->Find("Tabs/A")->Get<Toggle>()->SetIsOn(true);
  // A is asked to be on three times, by two taps and by code, but reports twice, so one of the
  // repeats is silent. Tapping it while it is on does not turn it off.
  EXPECT_THAT(Heard(), ElementsAre("B off", "A on", "A on"));
}

TEST_F(UiPointers, DraggingAListScrollsItInsteadOfClicking) {
  ScrollView* view = Show(R"("View": {
    "Components": {"Rect": {"Size": [200, 400]}, "Clip": {}, "ScrollView": {"Content": "Card"}},
    "Children": {"Card": {"Components": {"Rect": {"Anchor": "Top", "Size": [200, 2000]}, "Button": {}}}}})")
                         ->GetInChildren<ScrollView>();
  // A finger that strays by only 5 still clicks.
  Swipe(kMiddle, kMiddle + Vec2(0, 5));
  EXPECT_THAT(Heard(), ElementsAre("Card"));
  Tap(kMiddle - Vec2(0, 300));  // The card is there, but clipped away.

  Swipe(kMiddle, kMiddle + Vec2(0, 120), 6);
  StepSeconds(2);
  EXPECT_THAT(Heard(), IsEmpty());
  // The finger moved 120, and the list glided the rest of the way after the release.
  EXPECT_GT(view->Offset(), 250);

  VirtualInput::Wheel(kMiddle, {0, -50});
  StepSeconds(2);
  // The card's 2000 less the view's 400 is as far as the content goes, however large the turn of
  // the wheel.
  EXPECT_EQ(view->Offset(), 1600);
}

TEST_F(UiPointers, ASnapListCentresBySwipeAndByTap) {
  Node* canvas = Show(R"("List": {"Components": {"SnapList": {"Content": "Row"}},
                                  "Children": {"Row": {"Children": {"A": {}, "B": {}, "C": {}}}}})");
  SnapList* list = canvas->GetInChildren<SnapList>();
  std::vector<int> centred;
  list->OnPanelCentered.Add({list, [&](int index) { centred.push_back(index); }});

  Swipe(kMiddle + Vec2(300, 0), kMiddle - Vec2(340, 0), 10);
  StepSeconds(1);
  Pointers::Click(kMiddle - Vec2(190, 0));
  StepSeconds(1);
  Tap(kMiddle);
  // The swipe goes past B without reporting it, the click to the left of the middle brings B back,
  // and the tap on the panel already centred reports nothing.
  EXPECT_THAT(centred, ElementsAre(2, 1));
  EXPECT_NEAR(canvas->FindDescendant("B")->Position().x, kMiddle.x, 0.1f);
}

}  // namespace
}  // namespace engine
