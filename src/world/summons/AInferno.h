#pragma once

#include "world/summons/ASummon.h"
#include "world/summons/FallingBlast.h"

namespace actor {

// A falling blast that leaves an allied monster. The two end together, whichever goes first.
class AInferno final : public ASummon {
 public:
  FallingBlast Fall;

  void Describe(engine::Fields& f) override;
  void Appear(engine::Callback<> completed) override;
  void Disappear(engine::Callback<> completed) override;

 private:
  engine::Lease<controller::CMonster> Monster;
};

}  // namespace actor
