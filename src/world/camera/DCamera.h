#pragma once

#include "engine/base/Callback.h"
#include "framework/DoingObjectEx.h"

namespace doing {

// Follows the hero, looking a little ahead to the side it is steered to.
class DCamera final : public core::DoingObjectEx {
 public:
  float Z = -10;
  engine::Vec3 Offset{0, -0.7f, 0};  // from the hero
  engine::Vec3 Dir{0};               // the lead
  float t = 1;                       // how far the glide has got
  bool IsSearchPlayer = false;
  engine::Vec3 SearchStartPos{0};
  engine::Callback<> OnSearchCompleted;

  // Starts a glide of one second.
  void SearchPlayer(engine::Callback<> searched);
  void Init() override;

 private:
  void OnInit() override;
  void OnDoing(float deltatime) override;
  void Glide(engine::Vec3 goal, float deltatime);
  void PlaceAt(engine::Vec3 position);
};

}  // namespace doing
