/*
 * Shows one day's quests as pooled clones, together with the costume that finishing them wins.
 * Opening the popup or picking another tab runs SetUp, which hands the old clones back to the
 * factory, allocates new ones and ends in UpdateProgress. That counts the collected rewards,
 * claims the day's own reward once none is left, and redraws the gauge. `_day` decides which rows
 * all of these read.
 */
#include "ui/popups/UIPopupBeginnerQuest.h"

#include "engine/base/Fields.h"
#include "engine/ui/Toggle.h"
#include "framework/Math.h"
#include "game/FrameworkEx.h"
#include "game/flow/SceneDungeon.h"
#include "game/services/CBeginnerQuest.h"
#include "tables/RowEx.h"
#include "ui/popups/UIQuest.h"
#include "ui/widgets/UICostumeGuage.h"
#include "ui/widgets/UIObjectEx.h"
#include "ui/widgets/UIToastMessage.h"

namespace ui {

using controller::CBeginnerQuest;
using table::QuestType;

namespace {

int CostumeOfDay(int day) {
  return table::RowEx::GetRowBeginnerQuest(FrameworkEx::Rows(), day, QuestType::DayClear).RewardId;
}

// All but the day's own quest, which stands for the others.
std::vector<table::RowBeginnerQuest> QuestsOfDay(int day) {
  std::vector<table::RowBeginnerQuest> quests;
  for (const auto& row : table::RowEx::GetRowBeginnerQuests(FrameworkEx::Rows(), day))
    if (row.IsValid() && row.QuestType != QuestType::DayClear) quests.push_back(row);
  return quests;
}

}  // namespace

const engine::Registered<UIPopupBeginnerQuest> registered{"UIPopupBeginnerQuest"};

void UIPopupBeginnerQuest::Describe(engine::Fields& f) {
  UIPopupWithPreview::Describe(f);
  f("Prefab", Prefab);
  f("quest_root", quest_root);
  f("Acquired", Acquired);
  f("Tabs", Tabs);
  f("TabLocks", TabLocks);
}

void UIPopupBeginnerQuest::OnCreate() {
  UIPopupWithPreview::OnCreate();
  // The listener captures `day` and then steps it, so Tabs[0] selects day 1 and Tabs[1] day 2.
  for (int day = 1; engine::Toggle * tab : Tabs)
    UIObjectEx::AddListener(tab, [this, day = day++](bool on) {
      if (on) SelectDay(day);
    });
}

void UIPopupBeginnerQuest::OnOpen() {
  UIPopupWithPreview::OnOpen();
  SetUp();
  Conraturation();
}

void UIPopupBeginnerQuest::OnClose() {
  UIPopupWithPreview::OnClose();
  RestoreUIQuest();
}

void UIPopupBeginnerQuest::SelectDay(int day) {
  // `_day` is stored before SetUp reads it. Picking the day already shown changes nothing.
  if (std::exchange(_day, day) != day) SetUp();
}

void UIPopupBeginnerQuest::SetUp() {
  const CBeginnerQuest* quests = CBeginnerQuest::Current();
  if (!quests) return;
  if (!Factory.IsValid()) Factory = core::NodeFactory(Prefab->GetNode());
  // Zero means that no day has been chosen yet, so later openings keep the tab last seen. The
  // clamp keeps the index in range: day 9 with 7 tabs opens tab 7. `_day` is set before the
  // toggle, so a listener set off by SetIsOn finds the same day and does not enter SetUp again.
  if (_day == 0) {
    _day = core::Math::Clamp(quests->GetDay(), 1, static_cast<int>(Tabs.size()));
    Tabs.at(_day - 1)->SetIsOn(true);
  }

  RestoreUIQuest();
  for (const auto& row : QuestsOfDay(_day))
    UIQuests.emplace_back(Factory.Alloc(quest_root)->Get<UIQuest>())->SetUp(row);
  ShowCostume(CostumeOfDay(_day));
  UpdateProgress(false);
}

void UIPopupBeginnerQuest::UpdateProgress(bool isCharge) {
  const auto rows = QuestsOfDay(_day);
  int paid = 0;
  for (const auto& row : rows) paid += CBeginnerQuest::Current()->IsRewared(row.Day, row.QuestType);
  const int count = static_cast<int>(rows.size());
  const bool complete = paid >= count;
  // The claim is tried only when the day is complete, and `won` is true only in the call that
  // makes it. Reopening a finished day therefore shows it without celebrating.
  const bool won = complete && CollectCostume();

  CostumeGuage->SetPlainGuageStyle();
  Acquired->SetActive(false);
  if (isCharge) {
    // The costume has been claimed by now; only the display waits for the gauge to fill. The early
    // return skips the tabs, which depend on the date and not on progress.
    CostumeGuage->ChargeAnimation(paid, {this, [this, complete] {
                                           if (complete) ShowDayComplete(true);
                                           FrameworkEx::PlayAFX("Succeed");
                                         }});
    return;
  }
  CostumeGuage->SetGuage(paid, count);
  if (complete) ShowDayComplete(won);
  UpdateTab();
}

bool UIPopupBeginnerQuest::CollectCostume() {
  if (!CBeginnerQuest::Current()->Reward(_day, QuestType::DayClear)) return false;
  // Equipped before the reload, so that the player is rebuilt with the new costume.
  FrameworkEx::Inventory()->Equip(EquipSlotId::Costume, CostumeOfDay(_day));
  FrameworkEx::NowScene<scene::SceneDungeon>()->ReloadPlayer();
  return true;
}

void UIPopupBeginnerQuest::ShowDayComplete(bool celebrate) {
  CostumeGuage->SetMaxStyle();
  Acquired->SetActive(true);
  if (!celebrate) return;
  UIToastMessage::Show("GetCostume");
  Conraturation();
}

void UIPopupBeginnerQuest::UpdateTab() {
  const int today = CBeginnerQuest::Current()->GetDay();
  // Index i stands for day i + 1. With today at 3, tabs 0 to 2 can be pressed and the locks from
  // index 3 on are shown.
  for (int i = 0; engine::Toggle * tab : Tabs) tab->Interactable = i++ < today;
  for (int i = 0; engine::Node * lock : TabLocks) lock->SetActive(i++ >= today);
}

void UIPopupBeginnerQuest::RestoreUIQuest() {
  // The list is emptied as it is read, so a clone goes back to the factory once even when closing
  // and the next SetUp both call this.
  for (const auto& quest : std::exchange(UIQuests, {})) Factory.Restore(quest->GetNode());
}

}  // namespace ui
