/*
 * Raises and lowers spikes in a loop, with the area that hurts switched along with the model.
 * Changing plays_ ends a cycle at its next check, so Stop and a second Play both retire the old
 * one.
 */
#include "world/stage/traps/ATrapSpike.h"

#include "engine/base/Fields.h"
#include "framework/EX.h"
#include "world/characters/AModel.h"

namespace actor {
namespace {

const engine::Registered<ATrapSpike> registered{"ATrapSpike"};

}  // namespace

void ATrapSpike::Describe(engine::Fields& f) {
  ATrap::Describe(f);
  f("Cooltime", Cooltime);
  f("WarnSec", WarnSec);
  f("Duration", Duration);
}

void ATrapSpike::OnAwake() {
  ATrap::OnAwake();
  // Needs the model that the base has just found, and keeps the area off until the first rise.
  Raise(false);
}

engine::Task ATrapSpike::Cycle(int play) {
  co_await engine::Seconds(StartWait);
  while (play == plays_) {
    co_await engine::Until([this] { return Model->IsIdle(); });
    // Not awaited, so it runs beside the cooldown: with 3 seconds down and a warning of 1, it
    // comes after 2.
    if (WarnSec > 0) WarnAfter(Cooltime - WarnSec);
    co_await engine::Seconds(Cooltime);
    if (play != plays_) break;  // a stopped trap raises no more spikes, as a stopped emitter fires no more shots
    Model->SetAttackSpeed(AttackSpeed);
    Raise(true);
    co_await engine::Seconds(Duration);
    // Runs even if the trap was stopped meanwhile, so spikes never stay up.
    Raise(false);
  }
}

engine::Task ATrapSpike::WarnAfter(float seconds) {
  co_await engine::Seconds(seconds);
  Model->SetTrigger("Warn");
}

void ATrapSpike::Raise(bool up) {
  Model->SetAttack(up);
  SetActiveColider(up);
}

void ATrapSpike::OnTriggerEnter(engine::Collider& other) {
  if (core::IController* target = core::EX::GetController(other)) Hurt(target, target->Position());
}

}  // namespace actor
