/*
 * Shows the worn costume's stats at the hero's level and takes coins toward the next one. Pay
 * settles everything in the record first: it adds to the paid progress, removes the coins and,
 * once the price is reached, calls RaiseLevel. Then the coins fly, ShowPayment charges the gauge
 * and, after a level-up, UpdateStat redraws from the record. The button is disabled while this
 * plays, so that payments do not overlap.
 */
#include "ui/popups/UIPopupHero.h"

#include <fmt/core.h>

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "framework/Logger.h"
#include "framework/Math.h"
#include "game/FrameworkEx.h"
#include "game/services/AnalyticsWrapper.h"
#include "game/services/CBeginnerQuest.h"
#include "game/services/RedDot.h"
#include "tables/RowEx.h"
#include "tables/localisation/UILocalize.h"
#include "ui/hud/UIHero.h"
#include "ui/widgets/UICostumeGuage.h"
#include "ui/widgets/UIIcon.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UISkill.h"
#include "ui/widgets/UIStatPages.h"
#include "ui/widgets/UIToastMessage.h"
#include "world/hero/CPlayer.h"

namespace ui {

namespace RowEx = table::RowEx;

namespace {

constexpr float kCoinsForWholePrice = 32;

int HeroLevel() { return FrameworkEx::Contents()->GetProgress(Progress::kHeroLevel).Value(); }
int Paid() { return FrameworkEx::Contents()->GetProgress(Progress::kPaidTowardLevel).Value(); }

table::RowCost PriceOf(int level) {
  return RowEx::GetRowCost(FrameworkEx::Rows(), table::RowCost::kHeroLevelId, level, table::CostCategory::Levelup);
}

// One page of the stat box: the rows of this level and the next, from `lookUp`.
struct Growth {
  table::RowCostumeStat Now, Next;

  template <class LookUp>
  Growth(LookUp lookUp, int costumeId, int level)
      : Now(lookUp(FrameworkEx::Rows(), costumeId, level)),
        Next(lookUp(FrameworkEx::Rows(), costumeId, core::Math::Add(level, 1))) {
    if (!Now.IsValid()) Now = lookUp(FrameworkEx::Rows(), costumeId, 1);
    // Past the last level there is no next row, so Next repeats Now and the page shows no gain.
    // Now has to be settled first, because it is copied here.
    if (!Next.IsValid()) Next = Now;
  }

  void ShowOn(const UIStatBox::UI& page) const {
    // `field` is a pointer to a member of the row, so each widget reads the same column from both
    // levels.
    page.ForEach([this](UIStat& stat, auto field) { stat.SetStat(Now.*field, Next.*field); });
  }
};

}  // namespace

const engine::Registered<UIPopupHero> registered{"UIPopupHero"};

void UIPopupHero::Describe(engine::Fields& f) {
  UIPopupWithPreview::Describe(f);
  f("button_levelup", button_levelup);
  f("text_level", text_level);
  f("text_name", text_name);
  f("text_desc", text_desc);
  f("FeverSkill", FeverSkill);
  f("UIStatBox", UIStatBox);
  f("GoldIcon", GoldIcon);
}

void UIPopupHero::OnCreate() {
  UIPopupWithPreview::OnCreate();
  UIObjectEx::AddListener(button_levelup, [this] { Pay(); });
}

void UIPopupHero::OnOpen() {
  UIPopupWithPreview::OnOpen();
  // Closing during a payment cancels the animation that would have enabled the button again, so
  // each opening does it.
  SetActiveButton(true);
  // Must be set before UpdateStat, which looks up its rows by this id, as RaiseLevel does later.
  CostumeId = FrameworkEx::Inventory()->GetEquipSlot(EquipSlotId::Costume).EquipItem();
  const auto costume = RowEx::GetRowCostume(FrameworkEx::Rows(), CostumeId);
  UILocalizeEx::Localize(text_name, costume.Name);
  UILocalizeEx::Localize(text_desc, costume.Desc);
  ShowCostume(CostumeId);
  UpdateStat();
}

void UIPopupHero::OnClose() {
  coins_.Cancel();
  UIPopupWithPreview::OnClose();
}

void UIPopupHero::UpdateStat() {
  const int level = HeroLevel();
  const Growth fever(RowEx::GetRowCostumeFeverStats, CostumeId, level);
  Growth(RowEx::GetRowCostumeStats, CostumeId, level).ShowOn(UIStatBox->Normal);
  fever.ShowOn(UIStatBox->Fever);

  core::Logger::Log(fmt::format("{0}, {1}, {2}", level, fever.Now.FeverSkillId, fever.Now.FeverSkillLevel));
  const auto skill = RowEx::GetRowSkill(FrameworkEx::Rows(), fever.Now.FeverSkillId, fever.Now.FeverSkillLevel);
  // The second level comes from the next row; it equals the first when the coming level does not
  // improve the skill.
  FeverSkill->SetRow(skill)->UIItem()->SetLevel(skill.Level, fever.Next.FeverSkillLevel);
  UpdatePrice(level);
}

void UIPopupHero::UpdatePrice(int level) {
  const auto price = PriceOf(level);
  // No price for this level means that the hero is at the top. Both gauges are shown full, and the
  // return keeps the invalid row from being used below.
  if (!price.IsValid()) {
    CostumeGuage->SetMaxStyle();
    if (UIHero::Current) UIHero::Current->SetGuage(1, 1);
    text_level->SetText("Lv.Max");
    return;
  }
  // The search includes inactive nodes, so a badge that is hidden at the moment still gets its
  // key.
  if (auto* badge = button_levelup->GetNode()->GetInChildren<IRedDot>(engine::Inactive::Include))
    badge->Key = std::to_string(CostumeId);
  text_level->SetText(fmt::format("Lv.{0}", level));
  const auto coin =
      RowEx::GetRowItem(FrameworkEx::Rows(), ItemCatetory::Currency, price.CurrencyId, price.CurrencyLevel);
  CostumeGuage->SetGuage(Paid(), price.Cost)->SetLevelupGuageStyle()->GetUIIcon()->SetIcon(coin.Icon);
  GoldIcon->SetIcon(coin.Icon);
}

void UIPopupHero::Pay() {
  // Looked up anew on each press, since the last payment may have raised the level.
  const auto price = PriceOf(HeroLevel());
  if (!price.IsValid()) return UIToastMessage::Show("MaxLevel");
  const int owned = FrameworkEx::Inventory()->GetCurrency(price.CurrencyId, price.CurrencyLevel).Amount();
  if (owned <= 0) return UIToastMessage::Show("NotEnough");

  const int need = core::Math::Subtract(price.Cost, Paid());
  if (need < 0) engine::Log::Info("???????");
  // Pays what is missing or what the player has, whichever is less. At a price of 100 with 70
  // paid, owning 20 pays 20 and leaves the total at 90; owning 50 pays 30 and reaches the level.
  // If more than the price has been paid already, the lower bound takes no coins and the level
  // still rises.
  const int pay = core::Math::Clamp(need, 0, owned);
  const int paid = FrameworkEx::Contents()->AddProgress(Progress::kPaidTowardLevel, pay).Value();
  FrameworkEx::Inventory()->RemoveCurrency(price.CurrencyId, price.CurrencyLevel, pay);
  // `paid` is the total including this payment. The animation needs this copy, because RaiseLevel
  // clears the stored progress.
  const bool levelRose = paid >= price.Cost;
  if (levelRose) RaiseLevel();

  // All is settled in the record by now; the rest is show, and may be cut short by closing.
  SetActiveButton(false);
  CostumeGuage->SetSpeed(3);
  // The number of coins follows the share of the price: paying 50 of 200 gives 0.25 * 32 = 8.
  ConsumAnimation(core::Math::ToInt(core::Math::Ratio(pay, price.Cost) * kCoinsForWholePrice),
                  {this, [this, paid, levelRose] { ShowPayment(paid, levelRose); }});
}

void UIPopupHero::RaiseLevel() {
  // Cleared so that payment toward the next level starts from zero.
  FrameworkEx::Contents()->RemoveProgress(Progress::kPaidTowardLevel);
  const int level = FrameworkEx::Contents()->AddProgress(Progress::kHeroLevel, 1).Value();
  const auto* rows = FrameworkEx::Rows();
  auto stats = RowEx::GetRowCostumeStats(rows, CostumeId, level);
  // A hero above the costume's last level uses that last row: level 31 with a maximum of 30 reads
  // row 30.
  if (!stats.IsValid()) stats = RowEx::GetRowCostumeStats(rows, CostumeId, RowEx::GetCostumeMaxLevel(rows, CostumeId));
  if (controller::CPlayer* hero = controller::CPlayer::Current) {
    // The new stats go in before the refill, so that the hero is filled up to the new maximum.
    hero->SetStat(stats);
    hero->SetFullHP();
  }
  FrameworkEx::GameFramework()->Analytics->LevelUp(level);
  if (auto* quests = controller::CBeginnerQuest::Current()) quests->Levelup(level);
}

void UIPopupHero::ShowPayment(int paid, bool levelRose) {
  // The redraw waits for the charge to end. Done earlier, it would replace the filling gauge with
  // the next level's empty one.
  CostumeGuage->SetSpeed(1)->ChargeAnimation(paid, {this, [this, levelRose] {
                                                      if (levelRose) {
                                                        UIToastMessage::Show("LevelUpCompleted");
                                                        Conraturation();
                                                        UpdateStat();
                                                        PreviewAttack();
                                                      }
                                                      // Comes last and for part payments too, or the
                                                      // player could not pay again without reopening.
                                                      SetActiveButton(true);
                                                    }});
}

void UIPopupHero::SetActiveButton(bool active) { button_levelup->SetEnabled(active); }

void UIPopupHero::Conraturation() {
  UIPopupWithPreview::Conraturation();
  FrameworkEx::PlayAFX("Succeed");
}

void UIPopupHero::ConsumAnimation(int count, engine::Callback<> complted) {
  // The coin on display is both the image that is cloned and the point from which the clones
  // start.
  engine::Node* coin = GoldIcon->GetNode();
  coins_.Fly({.Icon = coin, .Parent = GetNode(), .From = coin, .To = CostumeGuage->GetNode()}, count,
             std::move(complted));
}

}  // namespace ui
