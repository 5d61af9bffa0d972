#pragma once

#include <cstdint>
#include <string_view>

#include "engine/services/AnalyticsService.h"

namespace engine {

// events.jsonl in the data folder: one JSON object a line for each call to an outside service.
class EventLog {
 public:
  // A file that has grown to this size becomes events.previous.jsonl, in place of the last one.
  static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

  // A line that can't be written is dropped, and the error log says so once; play goes on.
  static void Write(std::string_view service, std::string_view event, const EventParameters& parameters = {});
};

}  // namespace engine
