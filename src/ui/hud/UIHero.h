#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/menus/UIToggleMenu.h"

namespace ui {

// The Hero tab, which shows the hero's level and how near the next one is.
class UIHero : public UIToggleMenu {
 public:
  static inline engine::Handle<UIHero> Current;

  engine::Handle<engine::Image> Guage;       // With a fill material: what has been paid.
  engine::Handle<engine::Image> CanUpGuage;  // The same: what paying every coin would reach.
  engine::Handle<engine::Label> text_level;
  float UpdateAt = 0;

  UIHero* SetGuage(int progress, int max);
  UIHero* SetCanUpGuage(int progress, int max);
  UIHero* SetLevel(int lv);

  void Describe(engine::Fields& f) override;
  void OnFrame() override;

 private:
  void OnAwake() override { Current = this; }
  void Refresh();
};

}  // namespace ui
