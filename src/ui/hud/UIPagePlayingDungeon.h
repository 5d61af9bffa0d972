#pragma once

#include "ui/menus/UIMenuGrid.h"
#include "ui/menus/UISetting.h"
#include "ui/widgets/UIContentProgress.h"
#include "ui/widgets/UICurrencyGrid.h"

namespace ui {

// The page that shows while the hero fights. It finds its parts among its descendants.
class UIPagePlayingDungeon : public core::UIPage {
 public:
  engine::Handle<ui::UICurrencyGrid> UICurrencyGrid;
  engine::Handle<ui::UIContentProgress> UIContentProgress;
  engine::Handle<ui::UIMenuGrid> UIMenuGrid;
  engine::Handle<ui::UISetting> UISetting;

  void OnCreate() override;
};

// These two only show what is authored on them.
class UIPageClearDungeon : public core::UIPage {};
class UIPageFailDungeon : public core::UIPage {};

}  // namespace ui
