#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"

namespace engine {

// What the store hands out for one review flow.
struct ReviewInfo {
  std::string Token;
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;

  // Answers with nothing after an error.
  virtual void RequestFlow(Callback<std::optional<ReviewInfo>> done) = 0;
  // Answers whether the flow ran to its end without an error.
  virtual void LaunchFlow(const ReviewInfo& info, Callback<bool> done) = 0;
};

}  // namespace engine
