/*
 * Finds the dungeon page's four parts once, on creation, and hides the two that must not show at
 * the start.
 */
#include "ui/hud/UIPagePlayingDungeon.h"

namespace ui {

const engine::Registered<UIPagePlayingDungeon> registeredPagePlayingDungeon{"UIPagePlayingDungeon"};
const engine::Registered<UIPageClearDungeon> registeredPageClearDungeon{"UIPageClearDungeon"};
const engine::Registered<UIPageFailDungeon> registeredPageFailDungeon{"UIPageFailDungeon"};

void UIPagePlayingDungeon::OnCreate() {
  // Inactive nodes are searched too, so a part that is authored switched off is still found.
  constexpr auto kAll = engine::Inactive::Include;
  UICurrencyGrid = GetNode()->GetInChildren<ui::UICurrencyGrid>(kAll);
  UIContentProgress = GetNode()->GetInChildren<ui::UIContentProgress>(kAll);
  UIMenuGrid = GetNode()->GetInChildren<ui::UIMenuGrid>(kAll);
  UISetting = GetNode()->GetInChildren<ui::UISetting>(kAll);
  // Used without a check, so the page must have both parts below it.
  UIContentProgress->Close();
  UISetting->GetNode()->SetActive(false);
}

}  // namespace ui
