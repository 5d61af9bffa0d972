#pragma once

#include "world/summons/ASummon.h"

namespace actor {

// Hops from enemy to enemy, and explodes wherever it lands.
class ABigBall final : public ASummon {
 public:
  float JumpHeight = 2;    // units
  float JumpSec = 1;       // the length of one hop
  float RandomRadius = 3;  // how far it hops with nobody near; its detector's radius replaces this

  void Describe(engine::Fields& f) override;
  void Appear(engine::Callback<> completed) override;
  void Disappear(engine::Callback<> completed) override;

 private:
  void OnAwake() override;
  void Hop();

  engine::Callback<> onDisappear;
  engine::Vec3 moveTarget{0};
};

}  // namespace actor
