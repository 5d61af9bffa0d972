/*
 * Gives summoned bodies their link to the summon and the helpers that they share. OnFrame calls
 * Step only while a summon is bound and time moves, so a Step can start out without testing for
 * either.
 */
#include "world/summons/ASummon.h"

#include "engine/base/Time.h"
#include "framework/EX.h"
#include "world/attacks/Aim.h"
#include "world/attacks/CAttackBody.h"
#include "world/characters/AModel.h"

namespace actor {

// A body made of several summoned parts shares one summon.
void ASummon::Bind(core::IController* controller) {
  // Inactive parts are bound too, ready for when they are switched on. The qualified call skips
  // this override, which would walk each part's children again.
  GetNode()->ForEachInChildren<ASummon>(engine::Inactive::Include,
                                        [controller](ASummon& part) { part.ACharacter::Bind(controller); });
}

void ASummon::OnAwake() {
  ACharacter::OnAwake();
  Init();
}

void ASummon::OnFrame() {
  ACharacter::OnFrame();
  if (Summon() && engine::Time::Delta() > 0) Step(engine::Time::Delta());
}

engine::Vec3 ASummon::AimAtNearest() const {
  const controller::CCharacter* target = doing::NearestTo(Caster());
  return engine::Normalized(target ? target->Position() - GetPosition() : Caster()->LookAt);
}

bool ASummon::Touches(const engine::Collider& other) const { return Summon() && controller::IsOpposed(*this, other); }

void ASummon::HitTouched(const engine::Collider& other) {
  if (Touches(other)) Summon()->Hit(core::EX::GetController(other), other.GetNode()->Position());
}

void ASummon::DieThen(engine::Callback<> completed) {
  if (GetModel()) GetModel()->Die();
  Linger(std::move(completed));
}

bool ASummon::IsDue(float& gathered, float deltatime, float every) {
  gathered += deltatime;
  if (gathered < every) return false;
  // The surplus is dropped: with `every` at 0.1 and frames of 0.06, it is due at 0.12, then at
  // 0.24.
  gathered = 0;
  return true;
}

engine::Task ASummon::Linger(engine::Callback<> completed) {
  co_await engine::Seconds(1);
  completed();
}

}  // namespace actor
