/*
 * Runs the fight and the screen around it. Enter opens the page with the stick closed, lets a
 * first visit tour the stage, then has OnEnter open the controls and fill the currency grid before
 * the hero starts. Leave closes and empties what OnEnter set up, because the same page object is
 * entered again after each revival. IsFirst separates the greeting of a visit from such a return.
 */
#include "game/flow/PagePlayingDundeon.h"

#include "engine/scene/Node.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/services/CBeginnerQuest.h"
#include "game/services/RedDot.h"
#include "tables/RowEx.h"
#include "ui/hud/UIPagePlayingDungeon.h"
#include "ui/menus/UIFreeReward.h"
#include "ui/menus/UIMenuGrid.h"
#include "ui/menus/UIMenuGridButtom.h"
#include "ui/menus/UISetting.h"
#include "ui/menus/UITelescope.h"
#include "ui/widgets/UICurrency.h"
#include "ui/widgets/UICurrencyGrid.h"
#include "ui/widgets/UIGuide.h"
#include "ui/widgets/UITopMenu.h"
#include "world/hero/CPlayer.h"
#include "world/stage/AStage.h"
#include "world/stage/CStage.h"

namespace page {
namespace {

using ui::Guide;
using ui::UIGuide;

constexpr float kCurrencyStagger = 0.05f;
constexpr int kFirstStageWithQuestGuide = 3;

// Makes one widget for each currency of the stage except coins, and ties it to the record's item
// so that later changes reach the screen.
void ShowStageCurrencies(const controller::CStage& stage, ui::UICurrencyGrid& grid) {
  Inventory& inventory = *FrameworkEx::Inventory();
  float delay = 0;
  for (const auto& currency : stage.GetStageCurrencys()) {
    ItemWrapper item = inventory.GetCurrency(currency.Id, currency.Level);
    // A currency the record doesn't hold yet is added with amount 0, so that there is an item to
    // listen to.
    if (item.IsInvalid()) item = inventory.AddCurrency(currency.Id, currency.Level, 0);
    if (item.Id() == Inventory::kCoin) continue;  // The top menu shows the coins.
    item.SetMaxAmount(currency.MaxAmount);

    ui::UICurrency* widget = grid.CreateUICurrency();
    widget->MaxCurreny = item.MaxAmount();
    widget->AppearAni(delay);
    item.SetOnUpdateAmount({widget, [widget](int amount) { widget->SetCurrency(amount); }});
    widget->SetIcon(table::RowEx::GetRowItem(FrameworkEx::Rows(), item.Category(), item.Id(), item.Level()).Icon);
    widget->SetCurrency(item.Amount(), true);
    // Only a currency that the player holds pushes the next one back. Amounts of 5, 0 and 3 appear
    // after 0, 0.05 and 0.05 seconds.
    if (item.Amount() > 0) delay += kCurrencyStagger;
  }
}

}  // namespace

engine::Task PagePlayingDundeon::Enter() {
  UIMenuGridButtom = UIRoot()->GetNode()->GetInChildren<ui::UIMenuGridButtom>(engine::Inactive::Include);
  UITopMenu = UIRoot()->GetNode()->GetInChildren<ui::UITopMenu>(engine::Inactive::Include);
  UIRoot()->OpenPage<ui::UIPagePlayingDungeon>();
  // The stick stays closed during the tour; OnEnter opens it.
  UIRoot()->UserInput->Close();
  UIRoot()->HUDRoot->Open();

  // IsFirst is only read here. It must stay true until the branch below, which greets the player
  // on the same entry.
  if (IsFirst && UIGuide::HasGuide(Guide::Telescope)) {
    touring_ = true;
    dungeon_.CStage->Telescope({this, [this] { touring_ = false; }});
    co_await engine::While([this] { return touring_; });
  }
  OnEnter();
  dungeon_.CPlayer()->Play();

  if (std::exchange(IsFirst, false)) {
    Greet();
  } else if (FrameworkEx::GameFramework()->RedDot->IsActive("levelup")) {
    UIGuide::StartGuide(Guide::Levelup, true);
  }
  // Applies to each entry, so a revived hero also gets a moment without damage.
  dungeon_.CPlayer()->MomentNoDamage();
}

void PagePlayingDundeon::Greet() {
  const int stageId = dungeon_.RowStage.Id;
  dungeon_.CPlayer()->Speech(table::RowEx::GetRowSpeechBubble(Rows(), table::SpeechType::EnterStage, stageId));
  dungeon_.CBeginnerQuest->Login();
  // Being in a stage means that the one before it is cleared: on entering stage 4, the quests are
  // told of stage 3.
  dungeon_.CBeginnerQuest->StageClear(stageId - 1);
  dungeon_.CBeginnerQuest->Levelup(FrameworkEx::Contents()->GetProgress(Progress::kHeroLevel).Value());
  if (stageId >= kFirstStageWithQuestGuide) UIGuide::StartGuide(Guide::BeginnerQuest, false);
}

// The page must be open already, since its widgets are fetched and used here.
void PagePlayingDundeon::OnEnter() {
  const engine::Handle<ui::UIPagePlayingDungeon> page = UIRoot()->GetPage<ui::UIPagePlayingDungeon>();
  UIRoot()->UserInput->Open();
  page->UICurrencyGrid->Open();
  UIMenuGridButtom->Open();
  UITopMenu->Open();
  page->UISetting->GetNode()->SetActive(true);

  ShowStageCurrencies(*dungeon_.CStage, *page->UICurrencyGrid);

  auto* freeReward = page->UIMenuGrid->GetMenuButton<ui::UIFreeReward>();
  // The free reward's button comes up only while its reward hasn't been taken.
  if (freeReward && !freeReward->Rewarded) freeReward->Open();
  if (auto* telescope = page->UIMenuGrid->GetMenuButton<ui::UITelescope>()) telescope->Open();
}

engine::Task PagePlayingDundeon::Leave() {
  UIMenuGridButtom->Close();
  UITopMenu->Close();
  // Emptied here because OnEnter adds a new widget for each currency, and a second entry would
  // show them twice.
  if (auto* page = UIRoot()->GetPage<ui::UIPagePlayingDungeon>()) page->UICurrencyGrid->Clear();
  UIRoot()->HUDRoot->Close();
  // The stick sits outside the HUD, and would stay bright over the verdict's shade; the next fight opens it again.
  UIRoot()->UserInput->Close();
  dungeon_.CPlayer()->Stop();
  return {};
}

}  // namespace page
