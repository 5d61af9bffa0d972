/*
 * Checks what the desktop services leave on disk: the event log in the data folder, the web
 * addresses that reach it, and the notifications handed to another program. A small script takes
 * that program's place and records its arguments.
 */
#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/base/Time.h"
#include "engine/platform/WebPage.h"
#include "engine/services/Services.h"
#include "engine/services/desktop/EventLog.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using testing::HasSubstr;

class DesktopServicesTest : public EngineTest {
 protected:
  const fs::path folder_ = options_.DataFolder;
  const fs::path events_ = folder_ / "events.jsonl";
};

TEST_F(DesktopServicesTest, TheEventLogIsBoundedAndKeepsTheNewest) {
  const std::string filler(1000, 'x');
  // Writes more than a megabyte in all. The sum is taken over every file in the folder, so older
  // parts of the log count towards the limit too.
  for (int i = 0; i < 1000; ++i) Services::Get().Analytics->LogEvent(fmt::format("Event{}", i), {{"from", filler}});

  std::uintmax_t total = 0;
  for (const auto& file : fs::directory_iterator{folder_}) total += file.file_size();
  EXPECT_LE(total, 2 * EventLog::kMaxBytes);
  EXPECT_THAT(ReadFile(events_), HasSubstr(R"("event":"Event999")"));
}

TEST_F(DesktopServicesTest, OnlyWebAddressesAreOpened) {
  // Near misses: an empty text, other schemes, a bare path, a leading dash, a scheme that merely
  // begins like the right one, and a line break after a good start.
  for (const char* address : {"", "file:///etc/passwd", "/bin/sh", "-https://a", "httpx://a", "https://a\nb"}) {
    OpenWebPage(address);
    EXPECT_EQ(TakeErrors().size(), 1u) << address;
  }
  EXPECT_EQ(ReadFile(events_), "");

  // The scheme counts in capitals too, and the address is logged as it was given.
  OpenWebPage("HTTPS://example.org/a?b=c");
  EXPECT_THAT(ReadFile(events_), HasSubstr("HTTPS://example.org/a?b=c"));
}

TEST_F(DesktopServicesTest, ADueNotificationIsShownOnceWithItsTextsUntouchedByAShell) {
  // Appends each argument and a bar to a file beside the script. It works with PATH cut down to
  // this folder, as printf is built into the shell.
  WriteFile(folder_ / "notify-send", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.shown\"\n");
  fs::permissions(folder_ / "notify-send", fs::perms::owner_all);
  // Copied, because setenv may invalidate what getenv returned.
  const std::string path = std::getenv("PATH");
  setenv("PATH", folder_.c_str(), true);

  NotificationService& notifications = *Services::Get().Notifications;
  notifications.Schedule({"channel", "Cancelled", "", Time::DeviceClock()});
  notifications.CancelAll();
  notifications.Schedule({"channel", "Later", "", Time::DeviceClock().AddSeconds(90)});
  notifications.Schedule({"channel", "-u $(id)", "a; b", Time::DeviceClock().AddSeconds(30)});
  // One frame of 60 seconds: the text due at 30 is shown and the one due at 90 is not.
  Step(1, 60);
  notifications.ShowDue();
  // Shows nothing again. The loop then waits for the started processes to end, so their output is
  // complete before it is read.
  notifications.ShowDue();
  while (wait(nullptr) > 0) continue;
  setenv("PATH", path.c_str(), true);

  // The "--" ends the options, so a title that begins with a dash stays a title.
  EXPECT_EQ(ReadFile(folder_ / "notify-send.shown"), "--|-u $(id)|a; b|");
}

}  // namespace
