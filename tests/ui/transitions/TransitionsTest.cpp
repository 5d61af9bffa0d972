/*
 * Measures the title, the iris and the cut scenes by what they leave visible on a captured screen
 * and by how often their callbacks run. The test scene holds a green camera under both overlays,
 * so the green share of the picture is the uncovered share. Time is stepped to points just before
 * and after each expected change. One counter is shared by the callbacks of a test, so its value
 * shows both that one ran and that none ran twice.
 */
#include "engine/base/Content.h"
#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"
#include "ui/transitions/Fade.h"
#include "ui/transitions/UICutScene.h"
#include "ui/transitions/UICutSceneLoader.h"
#include "ui/transitions/UILoading.h"

using namespace engine;
using ui::Fade;
using ui::UILoading;

class TransitionsTest : public EngineTest {
 protected:
  TransitionsTest() {
    Content::Override("Overlays.json", R"({"Children": {"Camera": {"Components": {"Camera": {"Background": "#00ff00"}}},
      "Iris": {"Extends": "UI/Transitions/Iris"}, "Fade": {"Extends": "UI/Transitions/Fade"}}})");
    // A small screen of 45 by 80 gives 3600 pixels, few enough to capture and count often.
    Screen::SetSize(45, 80);
  }

  Callback<> Counted() {
    return {&owner_, [this] { ++calls_; }};
  }
  // The share of the screen where the world shows.
  static float Uncovered() {
    const Bitmap picture = Screen::Capture();
    return static_cast<float>(std::ranges::count(picture.Pixels, Pixel{0, 255, 0, 255})) / picture.Pixels.size();
  }
  ui::UICutSceneLoader* MakeLoader() {
    return Make(R"({"Components": {"Canvas": {}, "UICutSceneLoader": {}}})")->Get<ui::UICutSceneLoader>();
  }

  Object owner_;
  int calls_ = 0;
};

TEST_F(TransitionsTest, TheTitleOutlivesItsSceneAndGoesOnceItHasRevealedTheNext) {
  Scene::Load("Overlays");
  // Handles, not plain pointers, because the title is destroyed during the test and a handle then
  // tests as false.
  const Handle<Fade> title = Fade::Current;
  const Handle<UILoading> iris = UILoading::Current;
  title->StartTitle(Counted());
  title->SetLoadPercent(70, "Scene Load");
  StepSeconds(0.4f);
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(title->text_message->Text(), "Scene Load 70%");
  EXPECT_FLOAT_EQ(title->slider_progress->Value(), 0.7f);

  // The scene brings its own title and iris again. The ones from before stay current, the tree
  // keeps a single iris, and the screen remains covered throughout the change.
  Scene::Load("Overlays");
  EXPECT_EQ(Fade::Current.Get(), title.Get());
  EXPECT_EQ(UILoading::Current.Get(), iris.Get());
  EXPECT_EQ(Scene::Root().GetAllInChildren<UILoading>(Inactive::Include).size(), 1u);
  EXPECT_EQ(Uncovered(), 0);

  title->FadeIn(Counted());
  // After 0.6 seconds more than half the world shows, but the callback waits for the end of the
  // fade, which falls before 1.3.
  StepSeconds(0.6f);
  EXPECT_GT(Uncovered(), 0.5f);
  EXPECT_EQ(calls_, 1);
  StepSeconds(0.7f);
  EXPECT_EQ(calls_, 2);
  EXPECT_FALSE(title);
  EXPECT_FALSE(Fade::Current);
}

TEST_F(TransitionsTest, ALongErrorFitsOnTheTitle) {
  Scene::Load("Overlays");
  Fade::Current->ShowError("Your saved game can't be read, so it has been left as it is. It is in " +
                           std::string(160, 'x') + "/preferences.json");
  Step();
  EXPECT_TRUE(Fade::Current->text_error->IsLive());
  // The height that the text needs at the label's width must fit into the label's own height.
  EXPECT_LE(Fade::Current->text_error->PreferredSize(Rect::Of(Fade::Current->text_error->GetNode()).Size().x).y,
            Rect::Of(Fade::Current->text_error->GetNode()).Size().y);
}

TEST_F(TransitionsTest, TheIrisClosesWhollyAndOpensWholly) {
  Scene::Load("Overlays");
  // The title would cover the picture and hide what the iris does, so it is removed first.
  Fade::Current->GetNode()->Destroy();
  UILoading::Current->StartLoading(Counted());
  // One step of zero seconds draws the starting state before the iris has moved.
  Step(1, 0);
  EXPECT_EQ(Uncovered(), 1);
  StepSeconds(0.25f);
  EXPECT_NEAR(Uncovered(), 0.1f, 0.08f);
  StepSeconds(0.8f);
  EXPECT_EQ(calls_, 1);
  EXPECT_EQ(Uncovered(), 0);

  UILoading::Current->EndLoading(Counted());
  Step(1, 0);
  EXPECT_EQ(Uncovered(), 0);
  StepSeconds(1.1f);
  EXPECT_EQ(calls_, 2);
  EXPECT_FALSE(UILoading::Current->GetNode()->IsActive());
}

TEST_F(TransitionsTest, AMissingCutSceneFinishesAtOnce) {
  // The callbacks run inside ReadyAction, with no time stepped, so nobody is left waiting for a
  // scene that cannot play.
  for (const char* path : {"", "CutScenes/Nothing", "Sound/Click"}) MakeLoader()->ReadyAction(path, true, Counted());
  EXPECT_EQ(calls_, 3);
}

TEST_F(TransitionsTest, TheShippedCutScenesEndByThemselves) {
  ui::UICutSceneLoader* loader = MakeLoader();
  loader->ReadyAction("CutScenes/Opening", true, Counted());
  StepSeconds(8);
  EXPECT_EQ(calls_, 1);
  // With true as the second argument the loader clears the finished scene away; with false, as
  // below, the scene stays.
  EXPECT_TRUE(loader->GetNode()->Children().empty());
  loader->ReadyAction("CutScenes/Ending", false, Counted());
  StepSeconds(15);
  EXPECT_EQ(calls_, 2);
  EXPECT_TRUE(loader->GetNode()->GetInChildren<ui::UICutScene>());
}

TEST_F(TransitionsTest, SkipAppearsOnRealTimeAndASkippedCutSceneFinishesOnce) {
  MakeLoader()->ReadyAction("CutScenes/Ending", false, Counted());
  auto* cutScene = Scene::Find<ui::UICutScene>();
  // With the game's time stopped, Skip must still appear, and it is looked for 0.1 seconds before
  // and after SkipSec.
  Time::SetScale(0);
  StepSeconds(cutScene->SkipSec - 0.1f);
  EXPECT_FALSE(cutScene->Skip->IsLive());
  StepSeconds(0.2f);
  ASSERT_TRUE(cutScene->Skip->IsLive());
  Time::SetScale(1);
  cutScene->Skip->OnClick();
  EXPECT_EQ(calls_, 1);
  // The ending is over within 15 seconds when left alone, so a second callback from the skipped
  // scene would show up here.
  StepSeconds(15);
  EXPECT_EQ(calls_, 1);
}
