#pragma once

#include <vector>

#include "engine/services/NotificationService.h"

namespace engine {

// Records each call in the event log. A notification that falls due while the game is minimised is shown through
// notify-send where that is installed; the desktop asks for no permission.
class DesktopNotifications : public NotificationService {
 public:
  void Initialize(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void CancelAll() override;
  bool IsAuthorized() const override { return true; }
  void RequestPermission() override;
  void OpenSettings() override;
  void ShowDue() override;

 private:
  void Show(const Notification& notification);

  std::vector<Notification> scheduled_;
  std::vector<int> senders_;  // Processes that have not been seen to end yet.
};

}  // namespace engine
