#pragma once

#include "engine/services/AdsService.h"

namespace engine {

// Rewarded videos with no network behind them: an ad unit is the resource path of a template with a RewardedClip.
class ClipAds : public AdsService {
 public:
  void Initialize(Callback<bool> done) override;
  void LoadRewarded(const std::string& adUnit, Callback<Loaded> done) override;
};

}  // namespace engine
