/*
 * Fills the run's set of services with the desktop versions and hands out that one shared set.
 * Callers get a reference, so a service replaced through it is the one that later calls to Get
 * lead to.
 */
#include "engine/services/Services.h"

#include "engine/base/PerRun.h"
#include "engine/services/desktop/ClipAds.h"
#include "engine/services/desktop/DesktopDevices.h"
#include "engine/services/desktop/DesktopNotifications.h"
#include "engine/services/desktop/LoggedServices.h"

namespace engine {

Services& Services::Get() { return PerRun<Services>(); }

Services::Services()
    : Ads(std::make_unique<ClipAds>()),
      Analytics(std::make_unique<LoggedAnalytics>()),
      AppEvents(std::make_unique<LoggedAppEvents>()),
      Notifications(std::make_unique<DesktopNotifications>()),
      Review(std::make_unique<LoggedReview>()),
      Vibration(std::make_unique<GamepadRumble>()),
      Browser(std::make_unique<DesktopBrowser>()) {}

}  // namespace engine
