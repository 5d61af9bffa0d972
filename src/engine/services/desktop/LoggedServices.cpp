/*
 * Answers analytics, app event and review calls at once, mostly by writing a line to the event
 * log. A callback that is used runs before the method returns, so a caller's state must be ready
 * before it makes the call.
 */
#include "engine/services/desktop/LoggedServices.h"

#include <fmt/format.h>

#include "engine/services/desktop/EventLog.h"

namespace engine {

void LoggedAnalytics::CheckDependencies(Callback<std::string> done) { done(std::string{}); }

void LoggedAnalytics::SetCollectionEnabled(bool enabled) {
  EventLog::Write("analytics", enabled ? "enable_collection" : "disable_collection");
}

void LoggedAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
  EventLog::Write("analytics", name, parameters);
}

void LoggedAppEvents::Initialize(Callback<> done, Callback<bool>) {
  // Set before the callback, which may already ask IsInitialized.
  initialized_ = true;
  done();
}

void LoggedAppEvents::ActivateApp() { EventLog::Write("app_events", "activate_app"); }

void LoggedAppEvents::LogEvent(const std::string& name, std::optional<float> valueToSum,
                               const EventParameters& parameters) {
  // A copy, since the sum joins the caller's parameters as text: 2.5 becomes "2.5".
  EventParameters all = parameters;
  if (valueToSum) all["value"] = fmt::to_string(*valueToSum);
  EventLog::Write("app_events", name, all);
}

void LoggedReview::RequestFlow(Callback<std::optional<ReviewInfo>> done) {
  EventLog::Write("review", "request");
  done(ReviewInfo{});
}

void LoggedReview::LaunchFlow(const ReviewInfo&, Callback<bool> done) {
  EventLog::Write("review", "launch");
  done(true);
}

}  // namespace engine
