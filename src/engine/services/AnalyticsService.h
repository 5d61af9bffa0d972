#pragma once

#include <map>
#include <string>

#include "engine/base/Callback.h"

namespace engine {

using EventParameters = std::map<std::string, std::string>;

class AnalyticsService {
 public:
  // The service's predefined events.
  static constexpr const char* kAppOpen = "app_open";
  static constexpr const char* kSignUp = "sign_up";
  static constexpr const char* kLogin = "login";
  static constexpr const char* kViewPromotion = "view_promotion";

  virtual ~AnalyticsService() = default;

  // Answers with what is wrong, or the empty text when the service can be used.
  virtual void CheckDependencies(Callback<std::string> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace engine
