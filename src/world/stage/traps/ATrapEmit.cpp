/*
 * Fires in a loop: wait for the idle model, cool down, start the attack, then shoot. Play and Stop
 * both change plays_, so playing again replaces the running cycle instead of adding a second.
 */
#include "world/stage/traps/ATrapEmit.h"

#include "engine/base/Fields.h"
#include "world/characters/AModel.h"
#include "world/characters/APoint.h"
#include "world/stage/traps/CTrap.h"

namespace actor {
namespace {

const engine::Registered<ATrapEmit> registered{"ATrapEmit"};

}  // namespace

void ATrapEmit::Describe(engine::Fields& f) {
  ATrap::Describe(f);
  f("Cooltime", Cooltime);
  f("FireTime", FireTime);
  f("FirePos", FirePos);
  f("EmitDirection", EmitDirection);
}

void ATrapEmit::Play() { Cycle(++plays_); }

engine::Task ATrapEmit::Cycle(int play) {
  co_await engine::Seconds(StartWait);
  while (play == plays_) {
    co_await engine::Until([this] { return Model->IsIdle(); });
    co_await engine::Seconds(Cooltime);
    Model->SetAttackSpeed(AttackSpeed);
    Model->Attack();
    co_await engine::Seconds(FireTime);
    // Asked again because a stop may have come during the waits above; the attack may still show,
    // but no shot follows.
    if (controller::CTrap* trap = GetController(); trap && play == plays_)
      trap->Projectile(FirePos ? FirePos->GetPosition() : GetPosition(), engine::Normalized(EmitDirection));
  }
}

}  // namespace actor
