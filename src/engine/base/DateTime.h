#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A reading of the device's local wall clock, in 100-nanosecond ticks since 0001-01-01 00:00.
// The default is that earliest moment. Arithmetic stops at the ends of the years 1 to 9999.
class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  DateTime() = default;
  static DateTime FromTicks(int64_t ticks);
  static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  // What the real clock shows now. The game asks Time::DeviceClock instead.
  static DateTime SystemNow();
  // ISO 8601. A text with a UTC offset is turned into local time.
  static std::optional<DateTime> Parse(std::string_view text);

  int64_t Ticks() const { return ticks_; }
  int Hour() const;
  // Midnight at the start of the same day.
  DateTime Date() const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  DateTime AddDays(double days) const { return AddHours(days * 24); }
  double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks_ - earlier.ticks_) / kTicksPerSecond; }

  // ISO 8601 with the local UTC offset; the earliest moment has none.
  std::string ToString() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace engine
