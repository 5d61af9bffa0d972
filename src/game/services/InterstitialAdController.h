#pragma once

#include "engine/scene/Component.h"

// The game shows no adverts between stages; the moments for them still count toward the quest for videos.
class InterstitialAdController : public engine::Component {
 public:
  void ShowAd();
};
