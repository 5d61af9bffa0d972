#pragma once

#include "framework/ui/UIPopup.h"

class GameFramework;

namespace ui {

// The developer's panel. Unlike the game's popups it doesn't pause.
class UICheat : public core::UIPopup {
 public:
  static inline engine::Handle<UICheat> Current;

  // Switches for whoever is debugging; the game reads none of them.
  bool CheatOpen = false;
  bool DisableLearnSkill = false;
  bool DisableCoffeeTime = false;
  bool NoDamage = false;
  bool NoDamageMonster = false;
  float deltaTime = 0;  // the frame time, smoothed for display

  // Null unless the application is the game.
  static GameFramework* Framework();

  void Describe(engine::Fields& f) override;
  void OnCreate() override { Current = this; }
  void OnFrame() override;
};

}  // namespace ui
