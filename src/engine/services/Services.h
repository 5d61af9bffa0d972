#pragma once

#include <memory>

#include "engine/services/AdsService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AppEventsService.h"
#include "engine/services/BrowserService.h"
#include "engine/services/NotificationService.h"
#include "engine/services/ReviewService.h"
#include "engine/services/VibrationService.h"

namespace engine {

// The outside services of this run. They start as the desktop versions; a test or a port puts its own in their place.
// All of them answer on the main thread, at once or on a later frame.
struct Services {
  static Services& Get();
  Services();

  std::unique_ptr<AdsService> Ads;
  std::unique_ptr<AnalyticsService> Analytics;
  std::unique_ptr<AppEventsService> AppEvents;
  std::unique_ptr<NotificationService> Notifications;
  std::unique_ptr<ReviewService> Review;
  std::unique_ptr<VibrationService> Vibration;
  std::unique_ptr<BrowserService> Browser;
};

}  // namespace engine
