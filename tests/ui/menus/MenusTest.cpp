/*
 * Taps the tabs and the buttons around the arena and checks popups, pausing, rewards and the
 * guides' pointers. The tests share a pattern: start the arena, act as a player would, step until
 * the effect is due, then read the widgets or the coins. Several waits are cut just longer than a
 * delay in the game, so changing such a delay means changing the wait too.
 */
#include "engine/base/Time.h"
#include "engine/input/VirtualInput.h"
#include "ui/ScreenTest.h"
#include "ui/menus/UIDonation.h"
#include "ui/menus/UIFreeReward.h"
#include "ui/menus/UITelescope.h"
#include "ui/menus/UIToggleMenu.h"
#include "ui/popups/UIPopupHero.h"
#include "ui/widgets/UIRedDot.h"
#include "world/items/AItem.h"

namespace ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Menus = ScreenTest;

// Covers all 20 pairs of tabs. Tapping the open tab again closes its popup, just as Combat does,
// so only a change to another popup leaves something for the back key. Each pair must end on
// Combat with nothing open, because the next one starts from there.
TEST_F(Menus, TheTabsShowOnePopupAtATimeAndTheGameRunsAfterwards) {
  PlayInArena();
  for (const char* from : {"Costume", "Skill", "Hero", "Quests"})
    for (const char* to : {"Costume", "Skill", "Hero", "Quests", "Combat"}) {
      SCOPED_TRACE(std::string(from) + " to " + to);
      Tap(Tab(from));
      const core::UIPopup* first = UI().GetTopPopup();
      ASSERT_TRUE(first);
      Tap(Tab(to));
      EXPECT_TRUE(first->IsClosed());
      if (Tab(to) != Tab(from) && Tab(to) != Tab("Combat")) {
        EXPECT_EQ(UI().PopupStack.size(), 1u);
        EXPECT_EQ(UIToggleMenu::Active->GetNode(), Tab(to));
        PressBack();
        Step();
      }
      EXPECT_FALSE(UI().IsPopupOpened());
      EXPECT_EQ(UIToggleMenu::Active->GetNode(), Tab("Combat"));
      EXPECT_EQ(engine::Time::Scale(), 1);
    }
}

// The skill popup holds the pause, so the scale must stay 0 when a popup that was never opened is
// closed.
TEST_F(Menus, ClosingAClosedPopupReleasesNobodysPause) {
  PlayInArena();
  Tap(Tab("Skill"));
  Find<UIPopupHero>()->Close();
  EXPECT_EQ(engine::Time::Scale(), 0);
}

// Coming back to Combat by the back key drops nothing. A tap drops either 1 or 10 items, so the
// count is remembered and the second tap, within the same second, is compared with it.
TEST_F(Menus, OnlyATapOnCombatDropsTimeAndOnlyOnceASecond) {
  PlayInArena();
  const auto pickups = [] { return engine::Scene::Root().GetAllInChildren<actor::AItem>().size(); };
  Tap(Tab("Hero"));
  PressBack();
  Step();
  EXPECT_EQ(pickups(), 0u);
  Tap(Tab("Combat"));
  const size_t dropped = pickups();
  EXPECT_THAT(dropped, testing::AnyOf(1u, 10u));
  Tap(Tab("Combat"));
  EXPECT_EQ(pickups(), dropped);
}

TEST_F(Menus, TheFreeRewardPaysOnceAndTheDonationGathersAfterIt) {
  PlayInArena();
  const table::RowStage& stage = Dungeon()->RowStage;
  // Taken before the first tap, so that the second hits the same spot whatever has become of the
  // widget.
  const engine::Vec2 reward = CenterOf(*Find<UIFreeReward>()->GetNode());
  Tap(reward);
  Tap(reward);
  UIDonation* donation = Find<UIDonation>();
  // Ten donation intervals and a small margin. The two tens below have different sources: the
  // coins come from the free reward, the donation's text from these intervals.
  StepSeconds(10 * stage.DonationFloat() + 0.1f);
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(donation->text_gold->Text(), "10");

  // Ten are gathered already, so a full MaxDonation more would overshoot if the count did not stop
  // at the maximum.
  StepSeconds(static_cast<float>(stage.MaxDonation) * stage.DonationFloat());
  EXPECT_EQ(donation->text_gold->Text(), std::to_string(stage.MaxDonation) + " MAX");
  EXPECT_TRUE(donation->GetNode()->GetInChildren<UIRedDot>());

  Tap(donation->GetNode());
  EXPECT_TRUE(StepUntil([&] { return Coins() == 10 + stage.MaxDonation; }));
}

TEST_F(Menus, TheGuidesLeadAKeyboardPlayerOneAtATime) {
  PlayInArena();
  EXPECT_THAT(ShownGuides(), ElementsAre(Guide::Joystic));
  // Ending a guide that is not being shown must not mark it as done.
  UIGuide::EndGuide(Guide::Costume);
  EXPECT_FALSE(UIGuide::HasGuide(Guide::Costume));

  PressKey(engine::Key::W);
  StepSeconds(1);
  EXPECT_THAT(ShownGuides(), ElementsAre(Guide::FreeReward));
  Tap(Find<UIFreeReward>()->GetNode());
  StepSeconds(1.2f);
  EXPECT_THAT(ShownGuides(), ElementsAre(Guide::Telescope));
  Tap(Find<UITelescope>()->GetNode());

  FrameworkEx::Inventory()->AddCurrency(Inventory::kCoin, 1, 1000);
  StepSeconds(3.1f);
  EXPECT_THAT(ShownGuides(), ElementsAre(Guide::Levelup));
  Tap(Tab("Hero"));
  EXPECT_THAT(ShownGuides(), IsEmpty());

  Kill();
  // The finished guides must still count as done after the game has been killed.
  for (const Guide guide : {Guide::Joystic, Guide::FreeReward, Guide::Telescope, Guide::Levelup})
    EXPECT_TRUE(UIGuide::HasGuide(guide)) << engine::EnumName(guide);
}

// Both guides start while the bar is hidden. When it returns, only the later one, Telescope, may
// show its pointer.
TEST_F(Menus, AGuideThatWasHiddenWithItsBarGivesWayToANewerOne) {
  PlayInArena();
  Tap(Find<UIFreeReward>()->GetNode());
  UIGuide::EndGuide(Guide::Joystic);
  Named("TabBar")->SetActive(false);
  UIGuide::StartGuide(Guide::Costume, false);
  UIGuide::StartGuide(Guide::Telescope, false);
  Named("TabBar")->SetActive(true);
  EXPECT_THAT(ShownGuides(), ElementsAre(Guide::Telescope));
}

// The pointer falls in and settles for ten seconds, hops once, and then falls in again, for as long as it shows.
TEST_F(Menus, AGuidesPointerFallsInAgainAfterItsHop) {
  PlayInArena();
  const UIGuide* pointer = nullptr;
  UI().GetNode()->ForEachInChildren<UIGuide>(engine::Inactive::Skip, [&](UIGuide& guide) { pointer = &guide; });
  ASSERT_TRUE(pointer);
  // Passes the ten seconds of settling, so the 80 frames that follow take in the hop and the new
  // fall.
  StepSeconds(10.2f);
  float highest = pointer->GetNode()->LocalPosition().y;
  for (int frame = 0; frame < 80; ++frame) {
    Step();
    highest = std::max(highest, pointer->GetNode()->LocalPosition().y);
  }
  EXPECT_GT(highest, pointer->InitPos.y + 20);  // far above what a hop of 10 reaches
}

// A pointer laid twice is shown as laid, but the first keeps the guide; whichever goes takes the guide with it.
TEST_F(Menus, ASecondPointerForAGuideShowsButLeadsNothing) {
  PlayInArena();
  UIGuide* first = nullptr;
  UI().GetNode()->ForEachInChildren<UIGuide>(engine::Inactive::Skip, [&](UIGuide& guide) { first = &guide; });
  ASSERT_TRUE(first);
  engine::Node* second = first->GetNode()->Clone(first->GetNode()->Parent());
  EXPECT_THAT(TakeErrors(), ElementsAre("UIGuide has already been added to UI Guide Joystic"));
  EXPECT_THAT(ShownGuides(), ElementsAre(Guide::Joystic, Guide::Joystic));

  // Destroying the clone ends the guide's lead as well. EndGuide then finds nothing to finish, so
  // the guide is not marked as done and the first pointer stays on screen.
  second->Destroy();
  Step();
  UIGuide::EndGuide(Guide::Joystic);
  EXPECT_FALSE(UIGuide::HasGuide(Guide::Joystic));
  EXPECT_THAT(ShownGuides(), testing::Contains(Guide::Joystic));
}

}  // namespace
}  // namespace ui
