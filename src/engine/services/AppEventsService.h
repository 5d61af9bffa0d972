#pragma once

#include <optional>
#include <string>

#include "engine/services/AnalyticsService.h"

namespace engine {

class AppEventsService {
 public:
  virtual ~AppEventsService() = default;

  virtual bool IsInitialized() const = 0;
  // `onGameShown` gets false when the service covers the game with a screen of its own, and true when that goes.
  virtual void Initialize(Callback<> done, Callback<bool> onGameShown) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogEvent(const std::string& name, std::optional<float> valueToSum,
                        const EventParameters& parameters) = 0;
};

}  // namespace engine
