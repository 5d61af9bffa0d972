#pragma once

#include "world/summons/ASpinBall.h"

namespace actor {

class APoint;

// A spinning body that also fires a beam from each of its points.
class ASpinLighting final : public ASpinBall {
 public:
  float EmitDelaySec = 0.1f;  // between volleys

  void Describe(engine::Fields& f) override;
  void Appear(engine::Callback<> completed) override;

 private:
  void OnAwake() override;
  void OnUpdate(float deltatime) override;

  float Sec = 0;
  std::vector<engine::Handle<APoint>> FirePos;
};

}  // namespace actor
