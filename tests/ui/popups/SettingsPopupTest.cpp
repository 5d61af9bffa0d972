/*
 * Checks that the switches, links and exit button of the settings popup reach the systems behind
 * them, and how message boxes give way to each other. Notifications and the browser are replaced
 * by recording fakes, which go into the engine's services before the game starts. Restart tests
 * compare what is in force with what the popup shows, since the two can differ.
 */
#include "engine/platform/Device.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Settings.h"
#include "engine/services/Services.h"
#include "game/services/Push.h"
#include "game/services/Sound.h"
#include "ui/input/Joystick.h"
#include "ui/menus/UISetting.h"
#include "ui/popups/PopupTest.h"
#include "ui/popups/UIPopupMessageBox.h"
#include "ui/popups/UIPopupSetting.h"

namespace {

// Stands for a system that never grants notifications; it counts the requests and the trips to the
// system settings.
struct RefusedNotifications : engine::NotificationService {
  int Asked = 0, SettingsOpened = 0;
  void Initialize(const engine::NotificationChannel&) override {}
  void Schedule(const engine::Notification&) override {}
  void CancelAll() override {}
  bool IsAuthorized() const override { return false; }
  void RequestPermission() override { ++Asked; }
  void OpenSettings() override { ++SettingsOpened; }
};

struct RecordingBrowser : engine::BrowserService {
  std::vector<std::string> Opened;
  void Open(const std::string& address) override { Opened.push_back(address); }
};

class SettingsPopupTest : public PopupTest {
 protected:
  static ui::UIPopupSetting& Settings() { return Popup<ui::UIPopupSetting>(); }
  void OpenSettings() { Press(Find<ui::UISetting>()->GetButton()); }

  template <class Fake, class Service>
  static Fake& Install(std::unique_ptr<Service>& service) {
    // The service slot owns the fake, so the returned reference lives as long as the slot keeps
    // that object. The cast holds because the object was made as a Fake on the line before.
    service = std::make_unique<Fake>();
    return static_cast<Fake&>(*service);
  }
};

TEST_F(SettingsPopupTest, EachSwitchTakesEffectAndAllButVibrationSurviveARestart) {
  using Popup = ui::UIPopupSetting;
  // InForce asks the system behind a switch, not the popup, so a toggle that merely looks changed
  // fails. The order matters: turning push off hides the night switch, so night is pressed before
  // push.
  const struct {
    const char* Name;
    engine::Handle<engine::Toggle> Popup::*Toggle;
    bool (*InForce)();
    bool Default, AfterRestart;
  } switches[] = {
      {"music", &Popup::toggle_bgm, [] { return Root().Sound->IsOnBGM; }, true, false},
      {"effects", &Popup::toggle_afx, [] { return Root().Sound->IsOnAFX; }, true, false},
      {"night", &Popup::toggle_push_night, [] { return Root().Push->IsOnNight(); }, false, true},
      {"push", &Popup::toggle_push, [] { return Root().Push->IsOn(); }, true, false},
      {"vibration", &Popup::toggle_vibrate, [] { return engine::Haptics::IsOn(); }, true, true},
      {"joystick", &Popup::toggle_joystick, [] { return Find<ui::Joystick>()->IsShow(); }, true, false},
      {"Korean", &Popup::toggle_kr, [] { return table::RowText::GetLanguage() == table::Language::KR; }, false, true},
  };
  // Fixes the starting language, so that Korean is off by default on any machine.
  engine::Device::OverrideSystemLanguage("en");
  Start();
  OpenSettings();
  for (const auto& s : switches) {
    EXPECT_EQ(s.InForce(), s.Default) << s.Name;
    Press(Settings().*s.Toggle);
    EXPECT_NE(s.InForce(), s.Default) << s.Name;
  }
  // Push was turned off in the loop, and the night switch goes out of sight with it, though its
  // own setting stays on.
  EXPECT_FALSE(IsShown(Settings().toggle_push_night));
  EXPECT_EQ(Settings().toggle_afx->GetNode()->GetInChildren<engine::Label>()->Text(), "효과음");

  Quit();
  Play();
  StepSeconds(0.5f);
  OpenSettings();
  for (const auto& s : switches) {
    // One press flips each switch, so AfterRestart is the opposite of Default where the setting
    // was saved. Vibration alone comes back to its default.
    EXPECT_EQ(s.InForce(), s.AfterRestart) << s.Name;
    EXPECT_EQ((Settings().*s.Toggle)->IsOn(), s.AfterRestart) << s.Name;
  }
}

TEST_F(SettingsPopupTest, ARefusedPermissionShowsAsOffButThePlayersWishIsKept) {
  const auto& system = Install<RefusedNotifications>(engine::Services::Get().Notifications);
  // Push begins switched off, so the press below turns it on and runs into the refusal.
  engine::Preferences::SetInt("Push", 0);
  Start();
  OpenSettings();
  Press(Settings().toggle_push);
  EXPECT_FALSE(Settings().toggle_push->IsOn());
  EXPECT_TRUE(Root().Push->IsOn());
  EXPECT_EQ(system.Asked, 1);
  EXPECT_EQ(system.SettingsOpened, 1);
}

TEST_F(SettingsPopupTest, OpensItsWebPagesAndAsksBeforeQuitting) {
  const auto& browser = Install<RecordingBrowser>(engine::Services::Get().Browser);
  Start();
  OpenSettings();
  Press(Settings().button_privacy);
  Press(Settings().button_community);
  // Comparing the whole list checks the order too, and that no page was opened twice.
  EXPECT_EQ(browser.Opened,
            (std::vector{engine::Settings::Get("privacyPolicyUrl"), engine::Settings::Get("communityUrl")}));

  Press(Settings().button_exit);
  EXPECT_EQ(UI().GetTopPopup(), &Popup<ui::UIPopupMessageBox>());
  // One press puts away the message box and the next the settings under it; the game then goes on
  // instead of quitting.
  PressBack();
  PressBack();
  EXPECT_TRUE(GameRuns());
}

TEST_F(SettingsPopupTest, ASecondMessageReplacesTheFirstAndTheBackdropCancels) {
  Start();
  std::string answers;
  // Each callback adds its own word, so one string tells which answers ran, how often and in what
  // order.
  const auto note = [&](const char* answer) {
    return engine::Callback<>{&Root(), [&answers, answer] { answers += answer; }};
  };
  UI().OpenPopup<ui::UIPopupMessageBox>()->SetMessage("Wait", note("first ok"), note("first cancel"));
  UI().OpenPopup<ui::UIPopupMessageBox>()->SetMessage("Wait", note("ok"), note("cancel"));
  // This point lies on the backdrop, outside the box. The answer is exactly "cancel", so neither
  // callback of the replaced message has run.
  Tap(engine::Vec2{360, 60});
  EXPECT_EQ(answers, "cancel");
  EXPECT_TRUE(GameRuns());
}

}  // namespace
