#pragma once

#include "world/summons/ASummon.h"

namespace actor {

// Drifts toward the nearest enemy, turning once a second and spraying shots.
class AFrozenOrb final : public ASummon {
 public:
  float Speed = 1;                                       // units a second
  float EmitDelaySec = 0.05f;                            // between sprays
  std::vector<engine::Handle<engine::Node>> FirePoints;  // each fires outward from the centre

  void Describe(engine::Fields& f) override;
  void Appear(engine::Callback<> completed) override;
  void Disappear(engine::Callback<> completed) override;

 private:
  void Step(float deltatime) override;

  float Sec = 0;
  float z = 0;
};

}  // namespace actor
