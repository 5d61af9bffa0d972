#pragma once

#include <memory>

#include "tables/rows/AttackRows.h"
#include "world/attacks/CAttackBody.h"

namespace actor {
class ACharacterDetector;
}

namespace controller {

class CCharacter;

// One beam. It hits what it touches, and a frame later may jump on to another target.
class CLaser final : public CAttackBody {
 public:
  // What every beam and jump of one firing shares.
  struct Chain {
    engine::Lease<core::IController> Owner;
    table::RowLaser Row;
    std::shared_ptr<int> Budget;
  };

  static bool CanStrike(const CCharacter* target);
  // The next target is drawn from `detector`, or without one from around the end of this beam.
  static void Fire(const Chain& chain, engine::Vec3 from, engine::Vec3 to, actor::ACharacterDetector* detector);

  CLaser* SetUp(core::IController* owner, int id, int level);
  void Hit(core::IController* hitter);

 private:
  engine::Task OnChain(Chain chain, engine::Lease<actor::ACharacterDetector> detector, engine::Vec3 from);
};

}  // namespace controller
