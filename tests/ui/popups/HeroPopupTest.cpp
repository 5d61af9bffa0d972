/*
 * Pays for hero levels with coins of two kinds and checks the gauge, the level and the change left
 * over. The fixture replaces the cost table before the game starts, then opens the hero's popup,
 * so each test begins at level 1 with known prices. Payments are shown by flying coins, so the
 * tests wait two seconds before they read the result.
 */
#include "tables/RowEx.h"
#include "ui/popups/PopupTest.h"
#include "ui/popups/UIPopupHero.h"
#include "ui/widgets/UICostumeGuage.h"
#include "ui/widgets/UIIcon.h"
#include "world/hero/CPlayer.h"

namespace {

class HeroPopupTest : public PopupTest {
 protected:
  HeroPopupTest() {
    // Level 1 costs 100 coins of level 1 and level 2 costs 10 of level 2. With no row for level 3,
    // that is the top.
    Replace("Tables/Cost.json", R"([
      {"Id": 1001, "Level": 1, "Category": "Levelup", "CurrencyId": 1, "CurrencyLevel": 1, "Cost": 100},
      {"Id": 1001, "Level": 2, "Category": "Levelup", "CurrencyId": 1, "CurrencyLevel": 2, "Cost": 10}])");
    Start();
    PressTab(Tab::Hero);
  }

  static ui::UIPopupHero& Hero() { return Popup<ui::UIPopupHero>(); }
  // Finding 0 coins just presses the button with what the bag already holds.
  void Pay(int coinLevel, int coinsFound) {
    Bag().AddCurrency(Inventory::kCoin, coinLevel, coinsFound);
    Press(Hero().button_levelup);
  }
};

TEST_F(HeroPopupTest, PaysInPartsUpToTheTopLevel) {
  Pay(1, 0);
  EXPECT_TRUE(Toasts("NotEnough"));

  // 80 of the 100 are taken and kept as progress. The next 50 fill the missing 20, which leaves
  // 30.
  Pay(1, 80);
  StepSeconds(2);
  EXPECT_EQ(Hero().CostumeGuage->text_progress->Text(), "80");
  EXPECT_EQ(Counter(Progress::kHeroLevel), 1);

  Pay(1, 50);
  StepSeconds(2);
  EXPECT_TRUE(Toasts("LevelUpCompleted"));
  EXPECT_EQ(Bronze(), 30);
  EXPECT_EQ(Hero().text_level->Text(), "Lv.2");
  EXPECT_EQ(Hero().CostumeGuage->Progress, 0);
  EXPECT_EQ(controller::CPlayer::Current->GetMaxHealth(),
            table::RowEx::GetRowCostumeStats(FrameworkEx::Rows(), Worn(), 2).Health);

  // The price is 10, so 15 of the 25 remain, and the press at the top level must not touch them.
  Pay(2, 25);
  StepSeconds(2);
  EXPECT_EQ(Hero().text_level->Text(), "Lv.Max");
  Pay(2, 0);
  EXPECT_TRUE(Toasts("MaxLevel"));
  EXPECT_EQ(Bag().GetCurrency(Inventory::kCoin, 2).Amount(), 15);
}

TEST_F(HeroPopupTest, ClosingWhileTheCoinsFlyKeepsTheLevelAndLeavesNothingBehind) {
  Pay(1, 100);
  PressBack();
  PressTab(Tab::Hero);
  StepSeconds(2);
  EXPECT_EQ(Hero().text_level->Text(), "Lv.2");
  EXPECT_EQ(Hero().CostumeGuage->Progress, 0);

  // The coins that fly now are silver ones.
  Pay(2, 5);
  int flying = 0;
  for (const auto& child : Hero().GetNode()->Children())
    if (const auto* coin = child->Get<ui::UIIcon>(); coin && coin->IsOpened()) {
      ++flying;
      EXPECT_TRUE(coin->image_icon->Sprite == Hero().GoldIcon->image_icon->Sprite);
    }
  // Sixteen icons fly although only 5 coins were paid, so leftovers of the interrupted flight
  // would show up as a higher count.
  EXPECT_EQ(flying, 16);
}

}  // namespace
