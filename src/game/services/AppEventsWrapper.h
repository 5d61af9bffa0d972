#pragma once

#include <string>

#include "engine/scene/Component.h"

// Reports a few milestones to the app-events service, each right after the analytics event of the same name.
class AppEventsWrapper : public engine::Component {
 public:
  void CompletedRegistration();
  void CompletedTutorial();
  void Login();
  void Rated();
  void TryPromotion(const std::string& from);
  void ViewPromotion(const std::string& from);

  void OnCreate() override;
};
