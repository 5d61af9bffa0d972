#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/AdsService.h"

// Keeps one rewarded video of the ads service loaded. The game asks for it through CAds.
class RewardAd : public engine::Component {
 public:
  enum class AdState { Init, Wait, Load };

  AdState State = AdState::Init;  // What the next frame has to do; a step that fails is tried again.

  void Init(engine::Callback<bool> completed);
  void LoadAd(engine::Callback<bool> completed);
  void TryLoad();
  bool CanShowAd() const;
  // Answers exactly once: true when the reward is earned; false when there is no video, or it fails to open or is
  // closed early. The video holds the pause for as long as it is on screen.
  void ShowAd(engine::Callback<bool> completed);
  bool IsShowing() const { return showing_; }
  void DestroyAd();

  void OnCreate() override;
  void OnFrame() override;

 private:
  bool Keep(const engine::AdsService::Loaded& loaded);
  void SetShowing(bool showing);
  void EndShow();

  std::string _adUnitId;
  std::shared_ptr<engine::RewardedVideo> _rewardedAd;
  engine::Callback<bool> answer_;
  bool showing_ = false;
};
