#pragma once

#include <vector>

#include "ui/menus/UIToggleMenu.h"

namespace ui {

// A row of pips, which are its node's children, that fills as the stage's doors are fed.
class UIFood : public core::UIObject {
 public:
  std::vector<engine::Handle<engine::Node>> Childs;
  int Max = 6;  // The progress at which every pip shows.

  UIFood* SetMax(int max);
  UIFood* SetProgress(int progress);

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
};

// The Combat tab, which shows how much of the stage's deposits is paid.
class UICombat : public UIToggleMenu {
 public:
  static inline engine::Handle<UICombat> Current;

  std::vector<engine::Handle<UIFood>> UIFoods;  // All that are below it, unless authored.

  UICombat* SetMax(int max);
  UICombat* SetProgress(int progress);

  void Describe(engine::Fields& f) override;

 private:
  void OnAwake() override;
};

}  // namespace ui
