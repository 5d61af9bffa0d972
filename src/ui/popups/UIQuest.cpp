/*
 * Shows one quest with its progress and reward, and collects that reward on a tap. SetUp stores
 * the row and picks one of three styles from what the quest controller reports. Reward has the
 * controller pay first, then holds back the completed look while icons fly to the coin bar; the
 * end of the flight sets that look and updates the quest popup.
 */
#include "ui/popups/UIQuest.h"

#include <fmt/core.h>

#include "engine/base/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/services/CBeginnerQuest.h"
#include "tables/RowEx.h"
#include "tables/localisation/UILocalize.h"
#include "ui/popups/UIPopupBeginnerQuest.h"
#include "ui/widgets/UICurrency.h"
#include "ui/widgets/UIIcon.h"
#include "ui/widgets/UIObjectEx.h"
#include "ui/widgets/UITopMenu.h"
#include "ui/widgets/Util.h"

namespace ui {

using controller::CBeginnerQuest;

namespace {
constexpr int kFlyingCoins = 16;
}

const engine::Registered<UIQuest> registered{"UIQuest"};

void UIQuest::Describe(engine::Fields& f) {
  f("text_title", text_title);
  f("text_progress", text_progress);
  f("icon_reward", icon_reward);
  f("txt_reward_amount", txt_reward_amount);
  f("btn_reward", btn_reward);
  f("go_completed", go_completed);
}

void UIQuest::OnCreate() {
  UIObjectEx::AddListener(btn_reward, [this] { Reward(); });
}

void UIQuest::SetUp(const table::RowBeginnerQuest& row) {
  const CBeginnerQuest* quests = CBeginnerQuest::Current();
  // Leaving here keeps the earlier row and look untouched.
  if (!row.IsValid() || !quests) return;
  Row = row;
  SetTitle("QuestTitle_" + engine::EnumName(row.QuestType));
  SetProgress(quests->GetRecord(row.QuestType), row.Condition);
  icon_reward->SetIcon(
      table::RowEx::GetRowItem(FrameworkEx::Rows(), ItemCatetory::Currency, row.RewardId, row.RewardLevel).Icon);
  txt_reward_amount->SetText(Util::ToSimpleNumber(row.RewardAmount));
  // Paid is tested before clear: a paid quest may still count as clear, and testing that first
  // would offer its reward again.
  if (quests->IsRewared(row.Day, row.QuestType))
    SetCompletedStyle();
  else if (quests->IsClear(row.Day, row.QuestType))
    SetClearStyle();
  else
    SetDefaultStyle();
}

UIQuest* UIQuest::SetTitle(std::string_view title) {
  UILocalizeEx::Localize(text_title, title);
  return this;
}

UIQuest* UIQuest::SetProgress(int progress, int maxProgress) {
  // Progress 3 of 10 reads "3/10", while 10 or 12 of 10 reads "Clear".
  text_progress->SetText(progress >= maxProgress ? "Clear" : fmt::format("{0}/{1}", progress, maxProgress));
  return this;
}

UIQuest* UIQuest::SetStyle(bool completed, bool collectable) {
  go_completed->SetActive(completed);
  btn_reward->GetNode()->SetActive(collectable);
  return this;
}

void UIQuest::Reward() {
  CBeginnerQuest* quests = CBeginnerQuest::Current();
  // A refused payment ends here, with no change to the widget and no coins in flight. An accepted
  // one is complete before the animation starts, so the flight is display only.
  if (!quests || !quests->Reward(Row.Day, Row.QuestType)) return;
  // Reads the quest's state again after the payment; the style it picks is replaced by the next
  // call.
  SetUp(Row);
  SetClearStyle();  // the button stays until the coins arrive
  // If this widget goes back to its pool first, the popup's next set-up catches up.
  ConsumAnimation(kFlyingCoins, {this, [this] {
                                   SetCompletedStyle();
                                   UIRoot()->GetPopup<UIPopupBeginnerQuest>()->UpdateProgress(true);
                                 }});
}

void UIQuest::ConsumAnimation(int count, engine::Callback<> complted) {
  const auto* bar = UIRoot()->GetNode()->GetInChildren<UITopMenu>(engine::Inactive::Include);
  // With no bar to fly to, the callback runs at once, so the quest still gets its completed look
  // and the popup its update.
  if (!bar) return complted();
  engine::Node* coin = icon_reward->GetNode();
  coins_.Fly({.Icon = coin, .Parent = bar->GetNode(), .From = coin, .To = bar->Bronze->UIIcon->GetNode()}, count,
             std::move(complted));
}

}  // namespace ui
