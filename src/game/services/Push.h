#pragma once

#include <string>

#include "framework/ActorObject.h"

// Keeps one local notification scheduled while the game is in the background: a reminder at first, and once the skill
// tutorial has been seen, word that the running learning has finished. Its switches are stored.
class Push : public core::ActorObject {
 public:
  bool IsOn() const;
  void SetIsOn(bool isOn);
  // Whether a notification may come between 22:00 and 08:00.
  bool IsOnNight() const;
  void SetIsOnNight(bool isOn);
  // Once this has been set, to either value, the reminder gives way to the learning notification.
  void SetIsOnSkill(bool isOn);

  void RegiestPush();
  // Moves the time to the next 08:00 when it falls in the night and that is not allowed.
  void RegiestPush(const std::string& title, const std::string& explain, int afterSec);
  void RegiestLocalPush(const std::string& title, const std::string& explain, int afterSec);
  void CancelPush();

  bool IsAuthorized() const;
  void RequestPermission();
  void OpenSetting();

  void OnCreate() override;
  void OnApplicationPause(bool pause) override;
};
