/*
 * Runs the review flow in two steps, a request and then a launch with the info it yields, and
 * stores a key on success that stops later calls.
 */
#include "game/services/Review.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/services/Services.h"

namespace {

constexpr const char* kReviewedKey = "Review";

void OnLaunched(bool succeed) {
  // A failed launch stores nothing, so the next StartReview asks again.
  if (succeed) engine::Preferences::SetInt(kReviewedKey, 1);
}

}  // namespace

void Review::StartReview() {
  engine::Log::Info("StartReview");
  if (engine::Preferences::HasKey(kReviewedKey)) return engine::Log::Info("Already Review");

  const auto launch = [this](const std::optional<engine::ReviewInfo>& info) {
    if (info) engine::Services::Get().Review->LaunchFlow(*info, {this, OnLaunched});
  };
  engine::Services::Get().Review->RequestFlow({this, launch});
}
