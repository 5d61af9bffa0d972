/*
 * Holds scheduled notifications in memory and starts a notify-send process for each one that falls
 * due. A notification waits in the list until a call to ShowDue finds its time reached, or
 * CancelAll empties the list. Started processes are remembered by id, and ShowDue first collects
 * those that have ended.
 */
#include "engine/services/desktop/DesktopNotifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Time.h"
#include "engine/services/desktop/EventLog.h"

namespace engine {
namespace {

constexpr std::string_view kService = "notification";

}  // namespace

void DesktopNotifications::Initialize(const NotificationChannel& channel) {
  EventLog::Write(kService, "initialize", {{"channel", channel.Id}, {"name", channel.Name}});
}

void DesktopNotifications::Schedule(const Notification& notification) {
  scheduled_.push_back(notification);
  EventLog::Write(kService, "schedule",
                  {{"channel", notification.ChannelId},
                   {"title", notification.Title},
                   {"text", notification.Text},
                   {"at", notification.FireTime.ToString()}});
}

void DesktopNotifications::CancelAll() {
  scheduled_.clear();
  EventLog::Write(kService, "cancel_all");
}

void DesktopNotifications::RequestPermission() { EventLog::Write(kService, "request_permission"); }

void DesktopNotifications::OpenSettings() { EventLog::Write(kService, "open_settings"); }

void DesktopNotifications::ShowDue() {
  // With WNOHANG, waitpid gives 0 while the process still runs, so its id is kept. Without this
  // call ended processes would stay as zombies.
  std::erase_if(senders_, [](int process) { return ::waitpid(process, nullptr, WNOHANG) != 0; });

  // One reading serves both passes. With a second, a notification falling due in between would be
  // erased without being shown.
  const DateTime now = Time::DeviceClock();
  const auto isDue = [&](const Notification& notification) { return notification.FireTime <= now; };
  for (const Notification& notification : scheduled_) {
    if (isDue(notification)) Show(notification);
  }
  std::erase_if(scheduled_, isDue);
}

// No shell, and "--" before the texts: whatever they hold, they stay texts.
void DesktopNotifications::Show(const Notification& notification) {
  EventLog::Write(kService, "show", {{"title", notification.Title}});
  // Copies, because the argument array needs writable char pointers and the notification is const.
  std::string program = "notify-send", endOfOptions = "--", title = notification.Title, text = notification.Text;
  char* const arguments[] = {program.data(), endOfOptions.data(), title.data(), text.data(), nullptr};
  pid_t process = 0;
  if (::posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ) == 0) senders_.push_back(process);
}

}  // namespace engine
