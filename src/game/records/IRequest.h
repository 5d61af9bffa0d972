#pragma once

#include <functional>
#include <string>

#include "framework/Tuple.h"

// A request to the storage of the player's record. It answers before it returns.
class IRequest {
 public:
  using OnResponse = std::function<void(bool succeed, const std::string& json)>;

  virtual ~IRequest() = default;
  // `response` may be empty. Returns the success flag of the answer.
  virtual bool Request(const core::ITuple& args, const OnResponse& response) = 0;

  static constexpr const char* kRecordKey = "S1";    // Enciphered; replaced by every save.
  static constexpr const char* kFallbackKey = "S2";  // The plain text that the last good login read.
};
