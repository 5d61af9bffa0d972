#pragma once

#include <memory>
#include <string>

#include "engine/base/Callback.h"

namespace engine {

// One loaded video, good for one showing. A showing ends in OnFailedToOpen, or in OnOpened and later OnClosed.
class RewardedVideo {
 public:
  virtual ~RewardedVideo() = default;

  virtual bool CanShow() const = 0;
  // `onReward` runs before OnClosed, and only when the video was watched to its end.
  virtual void Show(Callback<> onReward) = 0;

  Callback<> OnOpened;
  Callback<> OnClosed;
  Callback<std::string> OnFailedToOpen;
};

class AdsService {
 public:
  struct Loaded {
    std::shared_ptr<RewardedVideo> Video;
    std::string Error;
  };

  virtual ~AdsService() = default;

  virtual void Initialize(Callback<bool> done) = 0;
  virtual void LoadRewarded(const std::string& adUnit, Callback<Loaded> done) = 0;
};

}  // namespace engine
