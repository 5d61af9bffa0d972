/*
 * Schedules a local notification when the application pauses and cancels everything scheduled when
 * it resumes, so the choice is made afresh at each pause. RegiestPush without arguments picks a
 * text and a delay in seconds, the overload with arguments shifts that delay out of the night, and
 * RegiestLocalPush turns it into a point in time for the notification service. OnCreate comes
 * first, since it sets the defaults of the switches and introduces the channel that each
 * notification names.
 */
#include "game/services/Push.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/services/Services.h"
#include "framework/Logger.h"
#include "framework/Math.h"
#include "game/FrameworkEx.h"
#include "tables/localisation/RowText.h"

using engine::DateTime;
using engine::Preferences;
using table::RowText;

namespace {

constexpr const char* kChannel = "channel_id";
constexpr int kReminderHour = 23;
constexpr int kNightStartHour = 22;
constexpr int kNightEndHour = 8;

engine::NotificationService& Service() { return *engine::Services::Get().Notifications; }

// The night runs past midnight, so its two halves are treated apart: 23:15 becomes 08:00 of the
// following day, 03:10 becomes 08:00 of the same day. 22:00 itself is night, 08:00 is not.
DateTime OutOfTheNight(DateTime time) {
  if (time.Hour() >= kNightStartHour) return time.Date().AddDays(1).AddHours(kNightEndHour);
  if (time.Hour() < kNightEndHour) return time.Date().AddHours(kNightEndHour);
  return time;
}

}  // namespace

void Push::OnCreate() {
  // PushSkill gets no default here, because RegiestPush goes by whether that key exists at all.
  Preferences::SetDefaultInt("Push", 1);
  Preferences::SetDefaultInt("PushNight", 0);
  Service().Initialize({kChannel, "Notifications", "Main notifications"});
}

void Push::OnApplicationPause(bool pause) {
  core::Logger::Log(pause ? "RegiestPush" : "CancelPush");
  pause ? RegiestPush() : CancelPush();
}

bool Push::IsOn() const { return Preferences::GetInt("Push") == 1; }

void Push::SetIsOn(bool isOn) { Preferences::SetInt("Push", isOn); }

bool Push::IsOnNight() const { return Preferences::GetInt("PushNight") == 1; }

void Push::SetIsOnNight(bool isOn) { Preferences::SetInt("PushNight", isOn); }

void Push::SetIsOnSkill(bool isOn) { Preferences::SetInt("PushSkill", isOn); }

void Push::RegiestPush() {
  if (!IsOn()) return;
  if (!Preferences::HasKey("PushSkill")) {
    const DateTime now = FrameworkEx::SyncTime();
    // A pause at 10:00 gives 37 hours, or 133200 seconds, to 23:00 of the next day.
    const int delay = core::Math::ToInt(now.Date().AddDays(1).AddHours(kReminderHour).SecondsSince(now));
    return RegiestPush(RowText::GetString("FirstPush"), RowText::GetString("FirstPushExplain"), delay);
  }
  // Without a user the contents are not asked; the null wrapper is not valid, so nothing is
  // scheduled.
  const ContentWarapper learning =
      FrameworkEx::HasUser() ? FrameworkEx::Contents()->GetLearningSkill() : ContentWarapper::Null();
  if (learning.IsValid()) {
    RegiestPush(RowText::GetString("SkillPush"), RowText::GetString("SkillPushExplain"), learning.RemainSec());
  }
}

void Push::RegiestPush(const std::string& title, const std::string& explain, int afterSec) {
  if (!IsOnNight()) {
    // A time that has passed fires now, so it is now that has to be out of the night.
    const DateTime now = FrameworkEx::SyncTime();
    // An hour asked for at 21:30 aims at 22:30, is moved to 08:00 and so becomes 37800 seconds.
    afterSec = core::Math::ToInt(OutOfTheNight(now.AddSeconds(std::max(afterSec, 0))).SecondsSince(now));
  }
  RegiestLocalPush(title, explain, afterSec);
}

void Push::RegiestLocalPush(const std::string& title, const std::string& explain, int afterSec) {
  Service().Schedule({kChannel, title, explain, FrameworkEx::SyncTime().AddSeconds(afterSec)});
}

void Push::CancelPush() { Service().CancelAll(); }

bool Push::IsAuthorized() const { return Service().IsAuthorized(); }

void Push::RequestPermission() { Service().RequestPermission(); }

void Push::OpenSetting() {
  Service().OpenSettings();
  engine::Log::Info(fmt::format("IsAuthorized: {}", IsAuthorized()));
}
