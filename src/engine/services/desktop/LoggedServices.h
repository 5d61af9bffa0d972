/*
 * Implements three service interfaces on top of the event log. The analytics and review classes
 * hold no state, while the app events class remembers whether it was initialised.
 */
#pragma once

#include "engine/services/AnalyticsService.h"
#include "engine/services/AppEventsService.h"
#include "engine/services/ReviewService.h"

// The services whose desktop version is a line in the event log. Nothing leaves the machine.
namespace engine {

class LoggedAnalytics : public AnalyticsService {
 public:
  void CheckDependencies(Callback<std::string> done) override;
  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name, const EventParameters& parameters) override;
};

class LoggedAppEvents : public AppEventsService {
 public:
  bool IsInitialized() const override { return initialized_; }
  // `onGameShown` is never called, as nothing here covers the game.
  void Initialize(Callback<> done, Callback<bool> onGameShown) override;
  void ActivateApp() override;
  void LogEvent(const std::string& name, std::optional<float> valueToSum, const EventParameters& parameters) override;

 private:
  // Stays true once Initialize has run; the other methods log whether or not it is set.
  bool initialized_ = false;
};

class LoggedReview : public ReviewService {
 public:
  void RequestFlow(Callback<std::optional<ReviewInfo>> done) override;
  void LaunchFlow(const ReviewInfo& info, Callback<bool> done) override;
};

}  // namespace engine
