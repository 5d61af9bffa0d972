#pragma once

#include "game/flow/DungeonPage.h"

namespace ui {
class UIMenuGridButtom;
class UITopMenu;
}  // namespace ui

namespace page {

// The hero fights, with the HUD and the menus up.
class PagePlayingDundeon : public DungeonPage {
 public:
  using DungeonPage::DungeonPage;

  engine::Task Enter() override;
  engine::Task Leave() override;

 private:
  void Greet();
  void OnEnter();

  engine::Handle<ui::UIMenuGridButtom> UIMenuGridButtom;
  engine::Handle<ui::UITopMenu> UITopMenu;
  bool IsFirst = true;
  bool touring_ = false;
};

}  // namespace page
