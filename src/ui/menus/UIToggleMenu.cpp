/*
 * Keeps a tab's toggle, look and popup in step. A toggle's change goes to Change, which updates
 * the look and, when turned on, closes the other popups and opens its own. OnFrame works the other
 * way: once the popup of a tab that is on has closed, the bar returns to Default. That handle is
 * shared by the tabs and set when the Combat tab is created, so before then there is nothing to
 * return to.
 */
#include "ui/menus/UIToggleMenu.h"

#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "framework/Shortcuts.h"
#include "framework/ui/UIRoot.h"
#include "game/flow/SceneDungeon.h"
#include "game/records/Inventory.h"
#include "ui/menus/CurrentStage.h"
#include "ui/popups/UIPopupBeginnerQuest.h"
#include "ui/popups/UIPopupCostumeList.h"
#include "ui/popups/UIPopupHero.h"
#include "ui/popups/UIPopupSkillList.h"
#include "ui/widgets/UIGuide.h"
#include "ui/widgets/UIObjectEx.h"
#include "ui/widgets/UIToastMessage.h"

namespace ui {
namespace {

using Type = UIToggleMenu::Type;

const engine::Registered<UIToggleMenu> registered{"UIToggleMenu"};

}  // namespace

engine::EnumTable EnumNames(Type) {
  static constexpr engine::EnumEntry kNames[] = {{Type::Combat, "Combat"},
                                                 {Type::Costume, "Costume"},
                                                 {Type::Skill, "Skill"},
                                                 {Type::Hero, "Hero"},
                                                 {Type::BeginnerQuest, "BeginnerQuest"}};
  return kNames;
}

void UIToggleMenu::Describe(engine::Fields& f) {
  f("MenuType", MenuType);
  f("ActiveObject", ActiveObject);
  f("DeactiveObject", DeactiveObject);
  f("Animator", Animator);
}

void UIToggleMenu::OnCreate() {
  Toggle = GetNode()->GetInChildren<engine::Toggle>();
  if (MenuType == Type::Combat) Default = this;
  // Setting the toggle sends a quest opened from the dungeon through Change, just like a tap.
  if (auto* dungeon = core::Shortcuts::NowScene<scene::SceneDungeon>(); dungeon && MenuType == Type::BeginnerQuest)
    dungeon->OnOpenBeginnerQuest = {this, [this] { Toggle->SetIsOn(true); }};
  UIObjectEx::AddListener(Toggle, [this](bool isOn) { Change(isOn); });
  // Shows the starting state without Change, so no popup opens and no bonus drops at creation.
  Show(Toggle->IsOn());
  OnAwake();
}

// The back key and the popup's own button close it without a word to the bar. That is no tap on Combat: it neither
// clicks nor drops the bonus.
void UIToggleMenu::OnFrame() {
  const core::UIPopup* popup = Toggle->IsOn() && Default ? PopupOf(MenuType) : nullptr;
  if (!popup || popup->IsOpened()) return;
  Default->Toggle->SetIsOnWithoutNotify(true);
  Show(false);
  Default->Show(true);
}

bool UIToggleMenu::Back() {
  if (MenuType == Type::Combat) return false;
  // This notifies, unlike the silent switch in OnFrame, so Combat's own Change closes the popups
  // and may drop the bonus.
  if (Default) Default->Toggle->SetIsOn(true);
  return true;
}

void UIToggleMenu::Show(bool isOn) {
  if (ActiveObject) ActiveObject->SetActive(isOn);
  if (DeactiveObject) DeactiveObject->SetActive(!isOn);
  if (Animator) Animator->SetBool("Open", isOn);
  // Turning a tab off leaves Active alone, so it holds the old tab until another one is shown as
  // on.
  if (isOn) Active = this;
}

void UIToggleMenu::Change(bool isOn) {
  Show(isOn);
  if (!isOn) return;
  core::UIPopup* popup = PopupOf(MenuType);
  // Combat has no popup either, so its type is checked to tell it from a tab whose popup can't be
  // found.
  if (!popup && MenuType != Type::Combat) {
    UIToastMessage::Show("CommingSoon");
    Back();
    return;
  }
  CloseOtherPopups();
  if (!popup) return DropBonus();
  // A popup that is already up makes this a request to close: Back turns Combat on, and its Change
  // closes the popup.
  if (popup->IsOpened()) {
    Back();
    return;
  }
  popup->Open();
  if (MenuType == Type::Costume) UIGuide::EndGuide(Guide::Costume);
  if (MenuType == Type::Hero) UIGuide::EndGuide(Guide::Levelup);
  if (MenuType == Type::BeginnerQuest) UIGuide::EndGuide(Guide::BeginnerQuest);
}

core::UIPopup* UIToggleMenu::PopupOf(Type type) const {
  const core::UIRoot* root = UIRoot();
  // Without a root the type falls to Combat and so to the default case, which keeps the other
  // cases from using a null root.
  switch (root ? type : Type::Combat) {
    case Type::Costume:
      return root->GetPopup<UIPopupCostumeList>();
    case Type::Skill:
      return root->GetPopup<UIPopupSkillList>();
    case Type::Hero:
      return root->GetPopup<UIPopupHero>();
    case Type::BeginnerQuest:
      return root->GetPopup<UIPopupBeginnerQuest>();
    default:
      return nullptr;
  }
}

void UIToggleMenu::CloseOtherPopups() const {
  // For Combat the type differs from all four, so every open popup in the list closes.
  for (const Type type : {Type::Costume, Type::Skill, Type::Hero, Type::BeginnerQuest})
    if (core::UIPopup* popup = PopupOf(type); popup && type != MenuType && popup->IsOpened()) popup->Close();
}

void UIToggleMenu::DropBonus() {
  const auto* rows = core::Shortcuts::Rows();
  // At most one drop a second, however fast the tab is tapped.
  if (!rows || !core::Shortcuts::Player() || BonusSec > engine::Time::Real()) return;
  BonusSec = engine::Time::Real() + 1;
  const int amount = engine::Random::Int(0, 9) == 5 ? 10 : 1;
  // The amount is also the number of pickups, so a drop of 10 scatters ten pickups.
  DropAtHero(table::RowEx::GetRowItem(rows, ItemCatetory::Currency, Inventory::kLearningTime, 1), amount, amount);
}

}  // namespace ui
