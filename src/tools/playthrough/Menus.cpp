/*
 * Glance tries the chores in a fixed order and stops at the first that answers true, which means
 * that it has used this turn. Taps go through one method that refuses absent or hidden controls
 * and lifts the thumb first. Opening a tab lets time run before returning, so that the chore can
 * then look for its popup on top. No chore closes the popup it opened.
 */
#include "tools/playthrough/Menus.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/services/RedDot.h"
#include "tools/driver/AnswerPopup.h"
#include "tools/playthrough/Sight.h"
#include "ui/menus/UIFreeReward.h"
#include "ui/menus/UISetting.h"
#include "ui/menus/UITelescope.h"
#include "ui/popups/UIPopupBeginnerQuest.h"
#include "ui/popups/UIPopupHero.h"
#include "ui/popups/UIQuest.h"
#include "ui/widgets/UIGuide.h"
#include "ui/widgets/UITimeReduce.h"

namespace playthrough {
namespace {

using Tab = ui::UIToggleMenu::Type;

constexpr float kPopupOpens = 0.7f;
constexpr float kCoinsFly = 1.5f;

// The first T on the screen, or null.
template <class T>
T* Shown() {
  return FrameworkEx::UIRoot()->GetNode()->GetInChildren<T>();
}

// Null when the widget is not on the screen or its button is disabled. Tap takes null as nothing
// to do, so callers pass the result straight on.
template <class T>
const engine::Button* ButtonOf() {
  T* widget = Shown<T>();
  return widget && widget->GetButton()->IsEnabled() ? widget->GetButton() : nullptr;
}

bool HasBadge(std::string_view tag) { return FrameworkEx::GameFramework()->RedDot->IsActive(tag); }

}  // namespace

void Menus::Glance() {
  for (const auto chore : {&Menus::TakeFreeReward, &Menus::LevelUp, &Menus::CutLearningTime, &Menus::FollowGuide,
                           &Menus::CollectQuests, &Menus::LookAround})
    if ((this->*chore)()) return;
}

bool Menus::TakeFreeReward() { return Tap(ButtonOf<ui::UIFreeReward>()); }

bool Menus::CutLearningTime() { return !neglect_.LearningCuts && Tap(Shown<ui::UITimeReduce>()); }

bool Menus::LevelUp() {
  // OpenTab comes last because it acts: tested earlier, it would tap and wait even when there is
  // nothing to level.
  if (neglect_.Levels || !HasBadge("levelup") || !OpenTab(Tab::Hero)) return false;
  const auto* popup = engine::As<ui::UIPopupHero>(driver::TopPopup());
  // Goes on for as long as the last tap raised the level. From level 3 with coins for two more, it
  // taps at 3, 4 and 5, finds the level still 5 and stops. Starting from 0 lets the first pass
  // run.
  for (int level = 0; popup && level != HeroLevel();) {
    level = HeroLevel();
    Tap(popup->button_levelup);
    // Gives the button up to 5 s to be enabled again before the level is compared.
    driver_.StepUntil([&] { return popup->button_levelup->IsEnabled(); }, 5);
  }
  return true;
}

bool Menus::CollectQuests() {
  if (!HasBadge("beginner") || !OpenTab(Tab::BeginnerQuest)) return false;
  const auto* popup = engine::As<ui::UIPopupBeginnerQuest>(driver::TopPopup());
  // Only a tap that went through is followed by the wait; reward buttons that are hidden are
  // passed over at once.
  for (size_t i = 0; popup && i < popup->UIQuests.size(); ++i)
    if (Tap(popup->UIQuests[i]->btn_reward)) Wait(kCoinsFly);
  return true;
}

// The other guides point at things that are done anyway.
bool Menus::FollowGuide() {
  const auto* guide = Shown<ui::UIGuide>();
  // No guide on the screen is treated as Known, which ends in the default case and leaves the turn
  // to the next chore.
  switch (guide ? guide->Key : ui::Guide::Known) {
    case ui::Guide::Telescope:
      return Tap(ButtonOf<ui::UITelescope>());
    case ui::Guide::Levelup:
      return OpenTab(Tab::Hero);
    case ui::Guide::BeginnerQuest:
      return OpenTab(Tab::BeginnerQuest);
    case ui::Guide::Costume:
      return OpenTab(Tab::Costume);
    default:
      return false;
  }
}

// Once each, when the first lessons are over, so that a run has opened every popup.
bool Menus::LookAround() {
  if (!ui::UIGuide::HasGuide(ui::Guide::BeginnerQuest)) return false;
  // The flag takes the result of the attempt, so a tab that could not be opened is tried again at
  // a later glance. The settings wait until a glance after the skill book has opened.
  if (!sawSkillBook_) return sawSkillBook_ = OpenTab(Tab::Skill);
  return !sawSettings_ && (sawSettings_ = Tap(ButtonOf<ui::UISetting>()));
}

bool Menus::Tap(const engine::Component* control) {
  if (!control || !control->GetNode()->IsActiveInHierarchy()) return false;
  thumb_.Lift();
  return driver_.Tap(control->GetNode());
}

bool Menus::OpenTab(Tab type) {
  for (const ui::UIToggleMenu* tab : FrameworkEx::UIRoot()->GetNode()->GetAllInChildren<ui::UIToggleMenu>()) {
    // A tab of the right type whose tap fails does not end the search; another of that type may
    // still work.
    if (tab->MenuType != type || !Tap(tab->Toggle)) continue;
    Wait(kPopupOpens);
    return true;
  }
  return false;
}

void Menus::Wait(float seconds) {
  // The condition never holds, so only the time limit ends the stepping.
  driver_.StepUntil([] { return false; }, seconds);
}

}  // namespace playthrough
