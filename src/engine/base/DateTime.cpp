/*
 * Converts between local wall-clock ticks, calendar fields and ISO 8601 text. Moments known in UTC
 * pass through one function that adds the device's offset at that moment, and new values are
 * clamped to the supported years on creation. Parsing and printing therefore depend on the
 * device's time zone.
 */
#include "engine/base/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t kSecond = DateTime::kTicksPerSecond;
constexpr int64_t kDay = 86400 * kSecond;
// The days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpoch = 719162 * kDay;
// The last tick of 9999-12-31.
constexpr int64_t kLatest = 3652059 * kDay - 1;

DateTime FromUtcTicks(int64_t utc) {
  const std::time_t moment = utc / kSecond - kUnixEpoch / kSecond;
  std::tm local{};
  // localtime_r need not look at the time zone setting itself, so a changed zone is picked up
  // here.
  tzset();
  localtime_r(&moment, &local);
  return DateTime::FromTicks(utc + local.tm_gmtoff * kSecond);
}

// Takes a fixed form off the front of a text, and remembers whether all of it fitted.
struct Scanner {
  std::string_view Rest;
  bool Ok = true;

  bool AtDigit() const { return !Rest.empty() && Rest[0] >= '0' && Rest[0] <= '9'; }
  bool Accept(char mark) {
    if (!Rest.starts_with(mark)) return false;
    Rest.remove_prefix(1);
    return true;
  }
  // Takes exactly that many digits and then the mark, if one is given. A failure clears Ok for
  // good but does not stop the scan, so a caller can read several numbers and check once. On
  // "2024-05", Number(4, 9999, '-') returns 2024 and leaves "05".
  int Number(int digits, int max, char then = 0) {
    int value = 0;
    for (; digits > 0 && AtDigit(); --digits, Rest.remove_prefix(1)) value = value * 10 + (Rest[0] - '0');
    Ok = Ok && digits == 0 && value <= max && (then == 0 || Accept(then));
    return value;
  }
};

std::chrono::year_month_day Calendar(int year, int month, int day) { return std::chrono::year(year) / month / day; }

}  // namespace

DateTime DateTime::FromTicks(int64_t ticks) {
  DateTime time;
  time.ticks_ = std::clamp<int64_t>(ticks, 0, kLatest);
  return time;
}

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
  // A day past the end of its month runs on into the next: 31 April becomes 1 May. Parse rejects
  // such dates before it comes here.
  const int64_t days = std::chrono::sys_days(Calendar(year, month, day)).time_since_epoch().count();
  return FromTicks(kUnixEpoch + days * kDay + (hour * 3600 + minute * 60 + second) * kSecond);
}

DateTime DateTime::SystemNow() {
  const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return FromUtcTicks(kUnixEpoch + sinceEpoch.count() / 100);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Scanner in{text};
  const int year = in.Number(4, 9999, '-'), month = in.Number(2, 12, '-'), day = in.Number(2, 31, 'T');
  const int hour = in.Number(2, 23, ':'), minute = in.Number(2, 59, ':'), second = in.Number(2, 59);
  // Number lets day 31 through for every month, so the calendar has to catch 30 February. Year 0
  // lies before the first tick.
  if (!in.Ok || year == 0 || !Calendar(year, month, day).ok()) return std::nullopt;

  int64_t ticks = Of(year, month, day, hour, minute, second).ticks_;
  // The first digit is worth 1,000,000 ticks and the seventh one tick; further digits are read but
  // add nothing. So ".25" adds 2,000,000 + 500,000.
  if (in.Accept('.'))
    for (int64_t worth = kSecond / 10; in.AtDigit(); worth /= 10) ticks += in.Number(1, 9) * worth;
  // Without an offset the text is local time already and must not be shifted.
  if (in.Rest.empty()) return FromTicks(ticks);

  if (!in.Accept('Z')) {
    const int sign = in.Accept('+') ? 1 : in.Accept('-') ? -1 : 0;
    const int hours = in.Number(2, 23, ':'), minutes = in.Number(2, 59);
    if (sign == 0) return std::nullopt;
    // A zone ahead of UTC shows a later hour, so its offset is taken off: 12:00+02:00 is 10:00
    // UTC.
    ticks -= sign * (hours * 3600 + minutes * 60) * kSecond;
  }
  if (!in.Ok || !in.Rest.empty()) return std::nullopt;
  return FromUtcTicks(ticks);
}

int DateTime::Hour() const { return static_cast<int>(ticks_ % kDay / (3600 * kSecond)); }

DateTime DateTime::Date() const { return FromTicks(ticks_ - ticks_ % kDay); }

DateTime DateTime::AddSeconds(double seconds) const {
  if (std::isnan(seconds)) return *this;
  constexpr auto kSpan = static_cast<double>(kLatest);
  // Clamped before rounding, because llround has no defined result for a value outside its range.
  // The sum then stays within 64 bits, and FromTicks brings it into range.
  return FromTicks(ticks_ + std::llround(std::clamp(seconds * kSecond, -kSpan, kSpan)));
}

std::string DateTime::ToString() const {
  const std::time_t wall = ticks_ / kSecond - kUnixEpoch / kSecond;
  std::tm parts{};
  // Only splits the ticks into calendar fields; reading them as UTC keeps the local time from
  // being shifted again.
  gmtime_r(&wall, &parts);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1,
                                 parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
  if (ticks_ == 0) return text;
  if (ticks_ % kSecond != 0) {
    text += fmt::format(".{:07}", ticks_ % kSecond);
    // The fraction is not zero here, so at least one digit stays: ".2500000" becomes ".25".
    text.erase(text.find_last_not_of('0') + 1);
  }
  // Lets mktime work out whether daylight saving applies.
  parts.tm_isdst = -1;
  // mktime takes the fields as local time and returns the UTC moment. For 12:00 in a zone two
  // hours ahead that is 10:00, and the difference of 7200 seconds gives 120 minutes, "+02:00".
  const long offset = (wall - std::mktime(&parts)) / 60;
  return text + fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

}  // namespace engine
