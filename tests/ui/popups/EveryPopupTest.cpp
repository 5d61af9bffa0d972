/*
 * Works the popups by taps and the back key, checking that they open and close properly in random
 * order, that the skill book can be read to its end by clicks, and that the texts fit in three
 * languages. PopupTest supplies the arena and the taps, and each tap is followed by a wait for the
 * popup to settle. The random test keeps its own idea of what is open and compares the game with
 * it after every turn.
 */
#include "engine/base/Random.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "tables/RowEx.h"
#include "ui/menus/UISetting.h"
#include "ui/popups/PopupTest.h"
#include "ui/popups/UIPopupBeginnerQuest.h"
#include "ui/popups/UIPopupCloseButton.h"
#include "ui/popups/UIPopupCostumeList.h"
#include "ui/popups/UIPopupHero.h"
#include "ui/popups/UIPopupMessageBox.h"
#include "ui/popups/UIPopupSelectReward.h"
#include "ui/popups/UIPopupSelectSkill.h"
#include "ui/popups/UIPopupSkillList.h"
#include "ui/popups/UISelectSkill.h"
#include "ui/widgets/UIScrollButton.h"
#include "ui/widgets/UISkill.h"
#include "ui/widgets/UIStatPages.h"

namespace {

using EveryPopupTest = PopupTest;

TEST_F(EveryPopupTest, TabsCloseButtonsAndTheBackKeyWorkInAnyOrder) {
  Start();
  // Indexed by tab type, with the empty first entry standing for Combat, where no popup is open.
  // The order must match the values of Tab, as the numbers are cast to it below.
  const core::UIPopup* popups[] = {nullptr, &Popup<ui::UIPopupCostumeList>(), &Popup<ui::UIPopupSkillList>(),
                                   &Popup<ui::UIPopupHero>(), &Popup<ui::UIPopupBeginnerQuest>()};
  constexpr int kBackKey = 5, kCloseButton = 6;
  int open = 0;
  for (int turn = 0; turn < 80; ++turn) {
    // Actions 0 to 4 are tabs. The back key and the close button join the draw only while a popup
    // is open.
    const int action = engine::Random::Int(0, open ? kCloseButton : kBackKey - 1);
    if (action == kBackKey) {
      PressBack();
      StepSeconds(0.3f);
    } else if (action == kCloseButton) {
      Press(popups[open]->GetNode()->GetInChildren<ui::UIPopupCloseButton>());
    } else {
      PressTab(static_cast<Tab>(action));
    }
    // With popup 2 open, action 3 leads to 3, while action 2 closes it, as do 5 and 6, and all of
    // these lead to 0.
    open = action >= kBackKey || action == open ? 0 : action;
    ASSERT_EQ(UI().GetTopPopup(), popups[open]) << "turn " << turn << ", action " << action;
    ASSERT_EQ(UI().PopupStack.size(), open ? 1u : 0u);
    ASSERT_EQ(GameRuns(), open == 0);
    ASSERT_EQ(ui::UIToggleMenu::Active->MenuType, static_cast<Tab>(open));
  }
}

TEST_F(EveryPopupTest, ClicksAloneReachTheEndOfTheSkillBook) {
  Start();
  PressTab(Tab::Skill);
  const auto& book = Popup<ui::UIPopupSkillList>();
  const auto arrows = book.GetNode()->GetAllInChildren<ui::UIScrollButton>();
  // A card counts as in view when its centre lies within the list's view, so a partly cut card can
  // pass.
  const auto inView = [&](const ui::UISkill* card) {
    return engine::Rect::Contains(*arrows[0]->View->GetNode(), CenterOf(*card->GetNode()));
  };
  EXPECT_FALSE(inView(book.UISkills.back()));
  EXPECT_FALSE(arrows.at(0)->CanScroll());
  // The first arrow leads back and the second onwards. Three presses must be enough to cross the
  // whole book either way, after which the arrow just used has nowhere left to scroll.
  for (int i = 0; i < 3; ++i) Press(arrows.at(1));
  EXPECT_TRUE(inView(book.UISkills.back()));
  EXPECT_FALSE(arrows.at(1)->CanScroll());
  EXPECT_TRUE(arrows.at(0)->CanScroll());
  for (int i = 0; i < 3; ++i) Press(arrows.at(0));
  EXPECT_TRUE(inView(book.UISkills.front()));
  EXPECT_TRUE(arrows.at(1)->CanScroll());
}

class PopupTextTest : public PopupTest, public testing::WithParamInterface<table::Language> {
 protected:
  static void ExpectReadable(const engine::Component& part) {
    part.GetNode()->ForEachInChildren<engine::Label>(engine::Inactive::Skip, [](engine::Label& label) {
      const bool readable = !label.Overflows() && !label.LacksGlyph() && label.Text().find("???") == std::string::npos;
      EXPECT_TRUE(readable) << label.GetNode()->Path() << ": " << label.Text();
    });
  }
  static void ExpectTopReadable() { ExpectReadable(*UI().GetTopPopup()); }
};

TEST_P(PopupTextTest, EveryTextFitsItsPlace) {
  // Stored before Start, so the game has the language from its first screen.
  engine::Preferences::SetInt("Language", static_cast<int>(GetParam()));
  Start();
  // Costume comes last because the wardrobe must still be open for the presses that follow.
  for (const Tab tab : {Tab::Skill, Tab::Hero, Tab::BeginnerQuest, Tab::Costume}) {
    PressTab(tab);
    ExpectTopReadable();
  }
  const auto& wardrobe = Popup<ui::UIPopupCostumeList>();
  Press(wardrobe.UIStatGraph);
  // Starts at 1, since the costume shown on opening was checked with its tab.
  for (size_t i = 1; i < wardrobe.UICostumes.size(); ++i) {
    Press(wardrobe.button_next);
    ExpectTopReadable();
  }
  PressBack();
  Press(Find<ui::UISetting>()->GetButton());
  ExpectTopReadable();

  for (const char* message : {"ExitConfirm", "TutorialSkillLearn"})
    ExpectReadable(*UI().OpenPopup<ui::UIPopupMessageBox>()->SetMessage(message, {}, {}));
  // The list names the common base type because the two popups have different types.
  for (const auto* choice : std::initializer_list<ui::UIPopupSelectReward*>{UI().OpenPopup<ui::UIPopupTreasureChest>(),
                                                                            UI().OpenPopup<ui::UIPopupCoffeeTime>()}) {
    choice->UISelectRewards.at(1)->SetDonationtyle();
    ExpectReadable(*choice);
  }
  const auto& offer = *UI().OpenPopup<ui::UIPopupSelectSkill>();
  offer.skills[0]->Open();
  // One card is refilled with each skill row in turn, so every skill's text is tried without
  // having to be drawn in an offer.
  for (const auto& row : FrameworkEx::Rows()->GetRows<table::RowSkill>()) {
    offer.skills[0]->UISkill->SetRow(row)->SetNewSkill(true);
    ExpectReadable(offer);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupTextTest,
                         testing::Values(table::Language::US, table::Language::KR, table::Language::JP),
                         [](const auto& test) { return engine::EnumName(test.param); });

}  // namespace
