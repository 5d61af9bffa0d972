/*
 * Keeps the toggles in step with the services that own the settings. Creation binds toggles and
 * buttons through one guard, CanSetting; opening copies the current settings into the toggles and
 * then raises the guard, and closing lowers it. A change by the player goes to the owning service,
 * and for push, vibration and the joystick the toggle is then set again from what that service
 * reports.
 */
#include "ui/popups/UIPopupSetting.h"

#include "engine/base/Fields.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebPage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/services/Push.h"
#include "game/services/Sound.h"
#include "tables/localisation/RowText.h"
#include "ui/input/Joystick.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {

using table::Language;
using table::RowText;

namespace {

GameFramework& Framework() { return *FrameworkEx::GameFramework(); }

}  // namespace

const engine::Registered<UIPopupSetting> registered{"UIPopupSetting"};

void UIPopupSetting::Describe(engine::Fields& f) {
  f("toggle_bgm", toggle_bgm);
  f("toggle_afx", toggle_afx);
  f("toggleGroup_language", toggleGroup_language);
  f("toggle_us", toggle_us);
  f("toggle_kr", toggle_kr);
  f("toggle_jp", toggle_jp);
  f("toggle_push", toggle_push);
  f("toggle_push_night", toggle_push_night);
  f("toggle_vibrate", toggle_vibrate);
  f("toggle_joystick", toggle_joystick);
  f("button_exit", button_exit);
  f("button_privacy", button_privacy);
  f("button_community", button_community);
}

// Wraps a step so that it runs only while CanSetting is true, tested at each event and not at
// binding. The parameter pack lets one wrapper serve both kinds of control: a toggle's bool is
// passed on to the step, and a button passes nothing.
template <class Control, class Step>
void UIPopupSetting::Bind(const engine::Handle<Control>& control, Step step) {
  UIObjectEx::AddListener(control, [this, step](auto... isOn) {
    if (CanSetting) step(isOn...);
  });
}

void UIPopupSetting::OnCreate() {
  Bind(toggle_bgm, [](bool on) { Framework().Sound->ActiveBGM(on); });
  Bind(toggle_afx, [](bool on) { Framework().Sound->ActiveAFX(on); });
  // The old language reports first and the new one last, so the value needs no looking at.
  Bind(toggle_us, [](bool) { RowText::SetLanguage(Language::US); });
  Bind(toggle_kr, [](bool) { RowText::SetLanguage(Language::KR); });
  Bind(toggle_jp, [](bool) { RowText::SetLanguage(Language::JP); });
  Bind(toggle_push, [this](bool on) { SwitchPush(on); });
  Bind(toggle_push_night, [this](bool on) {
    Framework().Push->SetIsOnNight(on);
    UpdatePush();
  });
  Bind(toggle_vibrate, [this](bool on) {
    engine::Haptics::SetOn(on);
    UpdateVibrate();
  });
  Bind(toggle_joystick, [this](bool on) {
    // When the current input is not a Joystick, neither this line nor the update after it does
    // anything, and the toggle stays as the player left it.
    if (auto* joystick = engine::As<Joystick>(UIRoot()->UserInput)) joystick->SetIsShow(on);
    UpdateJoystick();
  });
  Bind(button_exit, [] { Framework().ExitGame(); });
  Bind(button_privacy, [] { engine::OpenWebPage(engine::Settings::Get("privacyPolicyUrl")); });
  Bind(button_community, [] { engine::OpenWebPage(engine::Settings::Get("communityUrl")); });
}

void UIPopupSetting::OnOpen() {
  UIPopupEx::OnOpen();
  UpdateBGM();
  UpdateAFX();
  UpdateLanguage();
  UpdatePush();
  UpdateVibrate();
  UpdateJoystick();
  // Raised last, so that nothing done while the toggles are being filled can count as a change by
  // the player.
  CanSetting = true;
}

void UIPopupSetting::OnClose() {
  UIPopupEx::OnClose();
  CanSetting = false;
}

void UIPopupSetting::SwitchPush(bool on) {
  Push& push = *Framework().Push;
  // The player's wish is stored before permission is looked at, so a refusal does not lose it.
  push.SetIsOn(on);
  if (!push.IsAuthorized()) push.RequestPermission();
  // Asked again because the request may have changed the answer; the settings open only if
  // permission is still lacking.
  if (!push.IsAuthorized()) push.OpenSetting();
  UpdatePush();
}

// The updates report nothing: showing a refused permission as "off" must not store that as the player's choice.

void UIPopupSetting::UpdateBGM() { toggle_bgm->SetIsOnWithoutNotify(Framework().Sound->IsOnBGM); }

void UIPopupSetting::UpdateAFX() { toggle_afx->SetIsOnWithoutNotify(Framework().Sound->IsOnAFX); }

void UIPopupSetting::UpdateLanguage() {
  // US is the fallback: a language other than JP or KR selects its toggle.
  const Language language = RowText::GetLanguage();
  (language == Language::JP ? toggle_jp : language == Language::KR ? toggle_kr : toggle_us)->SetIsOnWithoutNotify(true);
}

void UIPopupSetting::UpdatePush() {
  const Push& push = *Framework().Push;
  toggle_push->SetIsOnWithoutNotify(push.IsOn() && push.IsAuthorized());
  toggle_push_night->SetIsOnWithoutNotify(push.IsOnNight());
  // Follows the toggle just set, not push.IsOn(). With push wanted but permission refused, the
  // toggle is off and the night switch is hidden as well.
  toggle_push_night->GetNode()->SetActive(toggle_push->IsOn());
}

void UIPopupSetting::UpdateVibrate() { toggle_vibrate->SetIsOnWithoutNotify(engine::Haptics::IsOn()); }

void UIPopupSetting::UpdateJoystick() {
  if (const auto* joystick = engine::As<Joystick>(UIRoot()->UserInput))
    toggle_joystick->SetIsOnWithoutNotify(joystick->IsShow());
}

}  // namespace ui
