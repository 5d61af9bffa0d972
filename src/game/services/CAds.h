#pragma once

#include <string>

#include "framework/ControllerObject.h"

namespace controller {

// The one gate for offers that may be paid for with a rewarded video. Playing it starts the coffee-time offer.
class CAds : public core::ControllerObject {
 public:
  bool TryAd = false;  // A request is under way.

  // A source with "donation" in its name plays a video. Any other is granted at once, and counts as a viewed video for
  // the quests unless `skipAd`. A request made while another is under way is dropped; every other gets one answer.
  void ShowRewardAd(const std::string& from, engine::Callback<bool> completed, bool skipAd = false);
  bool CanShowAd() const;

  void Play() override;

 private:
  void OnWatched(const std::string& from, const engine::Callback<bool>& completed);
  void OnNotWatched(const engine::Callback<bool>& completed);
  void Answer(const engine::Callback<bool>& completed, bool succeed);
};

}  // namespace controller
