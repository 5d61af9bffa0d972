/*
 * Checks how the application guards its uniqueness, counts pauses, switches scenes, runs pages and
 * stacks popups. The fixture begins each test with one application in a plain scene; the tests
 * then step frames and look at counters, handles or a written diary.
 */
#include "engine/base/Time.h"
#include "framework/FrameworkTest.h"
#include "framework/SceneObject.h"
#include "framework/ui/UIRoot.h"

namespace core {
namespace {

using engine::Time;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(FrameworkTest, ASecondApplicationDestroysItself) {
  const engine::Handle<engine::Node> node = engine::Node::Create("Second");
  // OnAwake must not run for the second one. Its node's handle is empty at once, without a step,
  // while the first application stays in charge.
  EXPECT_EQ(node->Add<Application>()->Awakenings, 0);
  EXPECT_FALSE(node);
  EXPECT_EQ(Framework(), app_);
}

TEST_F(FrameworkTest, ThePauseIsCountedAndOutranksSlowMotion) {
  app_->Pause(true);
  app_->Pause(true);
  app_->Pause(false);
  BaseFramework::SetTimeScale(0.333f);
  const int updates = scene_->Updates;
  Step();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(scene_->Updates, updates);

  // One pause is left here, so the second call is one too many, and the count must stop at 0
  // instead of reaching -1. The scale returns to 1, not to the 0.333 set during the pause.
  app_->Pause(false);
  app_->Pause(false);
  Step();
  EXPECT_EQ(app_->PauseCount, 0);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(scene_->Updates, updates + 1);
}

TEST_F(FrameworkTest, ASwitchFreesTheOldSceneAndItsPausesAndABadOneIsNotEntered) {
  app_->Pause(true);
  const PlainScene* next = Switch("Plain");
  EXPECT_FALSE(scene_);
  EXPECT_TRUE(next->IsActive);
  EXPECT_EQ(Time::Scale(), 1);

  EXPECT_FALSE(Switch("Nowhere")->IsActive);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

// Marks its entry with a plus, each update with a dot and its exit with a minus. The diary is
// borrowed and must outlive the page.
struct Page : SceneObject {
  Page(std::string name, std::string* diary) : Name(std::move(name)), Diary(diary) {}
  std::string Name;
  std::string* Diary;
  engine::Task Enter() override { return Note("+"); }
  void Update(float) override { *Diary += "."; }
  engine::Task Leave() override { return Note("-"); }
  engine::Task Note(const std::string& what) { return *Diary += what + Name, engine::Task(); }
};

TEST_F(FrameworkTest, PagesRunOneAtATimeTheLastRequestWinsAndTheLoopEndsWithTheScene) {
  std::string diary;
  SMProcesser& pages = scene_->SMPrecessor;
  for (const char* name : {"a", "b", "c"}) pages.Add<Page>(name, name, &diary);
  pages.Enter("a");
  EXPECT_EQ(pages.Enter("unknown"), nullptr);
  pages.Enter("b");
  pages.Enter("c");
  Step();
  EXPECT_EQ(diary, "+a.-a");
  Step(2);
  Switch("Plain");
  // Page b was overtaken by c before a frame ran and leaves no trace. The frames stepped inside
  // Switch add no dots, and c gets no minus.
  EXPECT_EQ(diary, "+a.-a+c..");
}

// The number only makes distinct types, so that each can be registered and opened on its own.
template <int>
struct Popup : UIPopup {};
const engine::Registered<Popup<1>> first{"FirstPopup"};
const engine::Registered<Popup<2>> second{"SecondPopup"};

TEST_F(FrameworkTest, ClosingAPopupTakesItsOwnEntryOffTheStack) {
  auto* root = Make(R"({"Components": {"UIRoot": {}}, "Children": {"A": {"Components": {"FirstPopup": {}}},
                        "B": {"Components": {"SecondPopup": {}}}}})")
                   ->Get<core::UIRoot>();
  EXPECT_FALSE(root->IsPopupOpened());
  auto* below = root->OpenPopup<Popup<1>>();
  auto* above = root->OpenPopup<Popup<2>>();
  below->Close();
  // Closing again must not take the entry of the popup above.
  below->Close();
  EXPECT_EQ(root->GetTopPopup(), above);
  above->Close();
  EXPECT_EQ(root->GetTopPopup(), nullptr);
}

}  // namespace
}  // namespace core
