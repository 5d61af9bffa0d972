#pragma once

#include "world/summons/ASummon.h"

namespace actor {

class APoint;

// Stands where it was summoned and fires beams, while its model is idle.
class ALightingTower final : public ASummon {
 public:
  float EmitDelaySec = 0.1f;  // between beams

  void Describe(engine::Fields& f) override;
  void Appear(engine::Callback<> completed) override;
  void Disappear(engine::Callback<> completed) override;

 private:
  void OnAwake() override;
  void Step(float deltatime) override;

  float Sec = 0;
  engine::Handle<APoint> FirePos;  // the first point below it
};

}  // namespace actor
