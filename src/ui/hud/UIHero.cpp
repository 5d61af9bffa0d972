/*
 * Keeps the tab's level text and two gauges up to date by polling the game's records. Each frame
 * passes the clock to the gauges' materials, and about once a second Refresh reads the level, its
 * price, what is paid and the coins held, then goes through the setters.
 */
#include "ui/hud/UIHero.h"

#include <fmt/core.h>

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "framework/Math.h"
#include "game/FrameworkEx.h"
#include "game/records/Contents.h"
#include "game/records/Inventory.h"
#include "tables/RowEx.h"

namespace ui {
namespace {

const engine::Registered<UIHero> registered{"UIHero"};

}  // namespace

void UIHero::Describe(engine::Fields& f) {
  UIToggleMenu::Describe(f);
  f("Guage", Guage);
  f("CanUpGuage", CanUpGuage);
  f("text_level", text_level);
}

UIHero* UIHero::SetGuage(int progress, int max) {
  // The gauges and the text are optional, so a tab authored without one still works.
  if (Guage) Guage->Material.Progress = core::Math::Ratio(progress, max);
  return this;
}

UIHero* UIHero::SetCanUpGuage(int progress, int max) {
  if (CanUpGuage) CanUpGuage->Material.Progress = core::Math::Ratio(progress, max);
  return this;
}

UIHero* UIHero::SetLevel(int lv) {
  if (text_level) text_level->SetText(fmt::format("Lv.{}", lv));
  return this;
}

void UIHero::OnFrame() {
  UIToggleMenu::OnFrame();
  const float now = engine::Time::Real();
  for (engine::Image* gauge : {Guage, CanUpGuage})
    if (gauge) gauge->Material.UnscaledTime = now;
  // UpdateAt begins at 0, so the first frame refreshes at once. Real time is used, so the interval
  // doesn't depend on the game's time scale.
  if (now < UpdateAt) return;
  UpdateAt = now + 1;
  Refresh();
}

void UIHero::Refresh() {
  Contents* contents = FrameworkEx::Contents();
  Inventory* inventory = FrameworkEx::Inventory();
  // The records may not exist yet; the next try comes a second later, as UpdateAt has already
  // moved on.
  if (!contents || !inventory) return;
  const int level = contents->GetProgress(Progress::kHeroLevel).Value();
  SetLevel(level);
  const auto cost =
      table::RowEx::GetRowCost(FrameworkEx::Rows(), table::RowCost::kHeroLevelId, level, table::CostCategory::Levelup);
  if (!cost.IsValid()) {  // The top level has no price.
    // Equal numbers fill both gauges.
    SetGuage(1, 1)->SetCanUpGuage(1, 1);
    return;
  }
  const int paid = contents->GetProgress(Progress::kPaidTowardLevel).Value();
  const ItemWrapper coins = inventory->GetCurrency(cost.CurrencyId, cost.CurrencyLevel);
  // With 30 paid, 50 coins and a cost of 100, the gauges stand at 0.3 and 0.8.
  SetGuage(paid, cost.Cost)->SetCanUpGuage(core::Math::Add(paid, coins.Amount()), cost.Cost);
}

}  // namespace ui
