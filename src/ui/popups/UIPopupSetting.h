#pragma once

#include "ui/popups/UIPopupEx.h"

namespace engine {
class Button;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace ui {

// The settings. Each control hands its value to whatever owns that setting, which also stores it.
class UIPopupSetting : public UIPopupEx {
 public:
  engine::Handle<engine::Toggle> toggle_bgm;                 // music
  engine::Handle<engine::Toggle> toggle_afx;                 // sound effects
  engine::Handle<engine::ToggleGroup> toggleGroup_language;  // of the next three
  engine::Handle<engine::Toggle> toggle_us;
  engine::Handle<engine::Toggle> toggle_kr;
  engine::Handle<engine::Toggle> toggle_jp;
  engine::Handle<engine::Toggle> toggle_push;        // notifications
  engine::Handle<engine::Toggle> toggle_push_night;  // its node is shown only while they are on
  engine::Handle<engine::Toggle> toggle_vibrate;
  engine::Handle<engine::Toggle> toggle_joystick;  // whether the joystick is drawn
  engine::Handle<engine::Button> button_exit;
  engine::Handle<engine::Button> button_privacy;  // this and the next open web pages
  engine::Handle<engine::Button> button_community;
  bool CanSetting = false;  // the toggles are in step with the settings, so a change is the player's

  void UpdateBGM();
  void UpdateAFX();
  void UpdateLanguage();
  void UpdatePush();
  void UpdateVibrate();
  void UpdateJoystick();

  bool CanNotUserClose() const override { return false; }
  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  template <class Control, class Step>
  void Bind(const engine::Handle<Control>& control, Step step);
  void SwitchPush(bool on);
};

}  // namespace ui
