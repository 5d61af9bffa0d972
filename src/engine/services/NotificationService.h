#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace engine {

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
};

struct Notification {
  std::string ChannelId;
  std::string Title;
  std::string Text;
  DateTime FireTime;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual void Initialize(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAll() = 0;

  virtual bool IsAuthorized() const = 0;
  virtual void RequestPermission() = 0;
  virtual void OpenSettings() = 0;

  // Called now and then while the game is minimised, for a system that has no scheduler of its own.
  virtual void ShowDue() {}
};

}  // namespace engine
