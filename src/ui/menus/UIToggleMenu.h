#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIPopup.h"

namespace ui {

// One tab of the tab bar. Every tab but Combat has a popup, and is on for as long as that is open.
class UIToggleMenu : public core::UIObject {
 public:
  enum class Type { Combat, Costume, Skill, Hero, BeginnerQuest };

  static inline engine::Handle<UIToggleMenu> Default;  // The Combat tab.
  static inline engine::Handle<UIToggleMenu> Active;   // The tab that was turned on last.

  Type MenuType = Type::Combat;
  engine::Handle<engine::Node> ActiveObject;    // Optional: shown while the tab is on.
  engine::Handle<engine::Node> DeactiveObject;  // Optional: shown while it is off.
  engine::Handle<engine::Animator> Animator;    // Optional: with the bool "Open".
  engine::Handle<engine::Toggle> Toggle;
  float BonusSec = 0;

  // Turns the Combat tab on. False for the Combat tab itself.
  bool Back();

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnFrame() override;

 protected:
  virtual void OnAwake() {}

 private:
  void Change(bool isOn);
  void Show(bool isOn);
  core::UIPopup* PopupOf(Type type) const;
  void CloseOtherPopups() const;
  void DropBonus();
};

engine::EnumTable EnumNames(UIToggleMenu::Type);

}  // namespace ui
