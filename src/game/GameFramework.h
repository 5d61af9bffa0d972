#pragma once

#include <memory>
#include <string>

#include "framework/BaseFramework.h"
#include "game/records/Contents.h"
#include "game/records/IRequest.h"
#include "game/records/Inventory.h"
#include "game/records/StageData.h"
#include "game/services/CoffeeTime.h"

class AnalyticsWrapper;
class AppEventsWrapper;
class InterstitialAdController;
class Push;
class RedDot;
class Review;
class RewardAd;
class Sound;

// The game's application root. It owns the services and, from the login on, the player's records.
class GameFramework : public core::BaseFramework {
 public:
  std::string Idx;  // The player id of a new record; the device's own id when left empty.

  // Null until the login.
  std::unique_ptr<::User> User;
  std::unique_ptr<::Inventory> Inventory;
  std::unique_ptr<::Contents> Contents;
  std::unique_ptr<::StageData> StageData;
  std::unique_ptr<::CoffeeTime> CoffeeTime;

  // Each on a child node of its own, from start-up on.
  engine::Handle<::RewardAd> RewardAd;
  engine::Handle<InterstitialAdController> InterstitialAd;
  engine::Handle<AnalyticsWrapper> Analytics;
  engine::Handle<AppEventsWrapper> AppEvents;
  engine::Handle<::Review> Review;
  engine::Handle<::Push> Push;
  engine::Handle<::Sound> Sound;
  engine::Handle<::RedDot> RedDot;

  void Describe(engine::Fields& f) override;

  // Reads or creates the saved record and builds the records over it. Answers before it returns, also after a failure.
  void Login(const IRequest::OnResponse& onResponse);
  // Writes nothing before the login.
  void Save(const IRequest::OnResponse& onResponse = {});
  // Asks the player whether to quit.
  void ExitGame();
  // Forgets every preference and empties the record. It neither saves nor rebuilds anything.
  void ResetUser();

  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;

 protected:
  void OnAwake() override;
  void OnUpdate() override;

 private:
  template <class Service>
  Service* AddService(std::string name);
  void OnBackKey();
};
