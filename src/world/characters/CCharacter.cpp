/*
 * Settles how a character is hit, dies, heals and revives. An attack body calls TakeHit on its
 * owner, which passes itself to the victim's Hit; that shows the effects, lowers the health, and
 * then either runs Die or staggers the survivor. Stagger sets StunAt, and WaitOutStun has to be
 * polled by whatever steers the character for the hold to end. SetMaxHealth must come before the
 * first hit, since a character without a health record counts as dead.
 */
#include "world/characters/CCharacter.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "tables/RowEx.h"
#include "world/characters/ACharacter.h"
#include "world/characters/DSlow.h"
#include "world/characters/IStats.h"

namespace controller {
namespace {

using actor::ACharacter;
using actor::AEffect;
using engine::Time;

constexpr float kKnockBackSeconds = 0.2f;

void ShowImpact(const table::RowHit& row, engine::Vec3 position) {
  // A row may do without an effect of its own. A missing row asks all the same, so that the pool reports it.
  if (!row.Path.empty() || !row.IsValid())
    if (AEffect* effect = AEffect::Show(row.Path, position)) effect->SetScale(row.ScaleFloat());
  AEffect::Show("Actors/Effect/Fx_HitSpark", position);
}

// Takes away whatever motion the body has, and gives it this push instead.
void Shove(ACharacter& actor, engine::Vec2 impulse) {
  if (engine::Body* body = actor.GetBody()) {
    body->SetForce({0, 0});
    body->SetVelocity({0, 0});
    body->AddImpulse(impulse);
  }
  actor.Damage();
}

}  // namespace

void CCharacter::Speech(const table::RowSpeechBubble& row, engine::Callback<> onCompleted) {
  if (auto* actor = GetActor<ACharacter>()) actor->Speech(row, std::move(onCompleted));
}

void CCharacter::TakeHit(core::IController* hitter, controller::Hit hit) {
  if (auto* victim = engine::As<CCharacter>(hitter))
    victim->Hit(this, hit);
  else
    engine::Log::Error("??????");
}

bool CCharacter::Hit(core::IController* attacker, const controller::Hit& hit) {
  if (Time::Scale() == 0 || IsDie()) return false;
  const table::RowHit row = table::RowEx::GetRowHit(Rows(), hit.Id, hit.Level);
  ShowImpact(row, hit.Position);

  // Attack power is per mille, and an attacker without stats leaves the product as it is. A row
  // damage of 50 with a Multi of 2 gives 100, which an attack power of 1500 raises to 150.
  int damage = core::Math::Multiply(row.Damage, hit.Multi);
  if (const auto* stats = engine::As<IStats>(attacker))
    damage = core::Math::MulDiv(damage, stats->GetAttackPower(), 1000);
  healthable->DecreaseHealth(damage);
  ReportHealth();

  // A killing hit still counts as landed, but skips OnTakeDamage and Stagger, so the dead are
  // neither pushed nor marked.
  if (IsDie()) {
    Die(attacker);
    OnGiveDamage();
    return true;
  }
  if (const auto* character = engine::As<CCharacter>(attacker)) character->OnTakeDamage();
  OnGiveDamage();
  Stagger(row, attacker);
  return true;
}

// Each effect has its own immunity and needs a value above 0 in the row. The stun is handled after
// the knock-back, so when a row has both, the stun's end time is the one that stays.
void CCharacter::Stagger(const table::RowHit& row, const core::IController* attacker) {
  auto* actor = GetActor<ACharacter>();
  if (!actor) return;
  if (!ForceImmune() && row.Force > 0 && attacker) {
    Shove(*actor, engine::Vec2(engine::Normalized(Position() - attacker->Position())) * table::Thousandths(row.Force));
    StunAt = Time::Real() + kKnockBackSeconds;
  }
  if (!StunImmune() && row.Stun > 0) {
    Shove(*actor, {0, 0});
    StunAt = Time::Real() + row.StunSec();
    actor->SetStun(true);
  }
  if (!SlowImmune() && row.Slow > 0) {
    // A slow still running gets a new time instead of a second slow beside it, whose mark would be
    // taken off by whichever ended first.
    doing::DSlow* slow = GetRunning<doing::DSlow>();
    (slow ? slow : Doing<doing::DSlow>())->SetUp(row.SlowSec());
  }
}

void CCharacter::Kill(core::IController*) { OnKill(); }

void CCharacter::Die(core::IController* attacker) {
  OnDie();
  ClearDoings();
  SetVelocity(engine::Vec3(0));
  if (Actor) Actor->SetActiveColider(false);
  // Nothing is left to wait the stun out, and the mark must not be there after a revival.
  StunAt = 0;
  if (auto* actor = GetActor<ACharacter>()) actor->SetStun(false);
  // A direct call may find health left; after a deadly Hit there is none, and this changes
  // nothing.
  if (healthable) healthable->DecreaseHealth(healthable->Health());
  if (auto* killer = engine::As<CCharacter>(attacker)) killer->Kill(this);
}

void CCharacter::Revival(engine::Vec3 pos) {
  OnRevival();
  if (healthable) healthable->Revival();
  if (Actor) Actor->SetActiveColider(true);
  SetPosition(pos);
}

void CCharacter::Heal(core::IController*, int heal) {
  if (!healthable) return;
  healthable->IncreaseHealth(heal);
  ReportHealth();
}

engine::Vec3 CCharacter::GetHitPosition() const {
  const auto* actor = GetActor<ACharacter>();
  return actor ? actor->GetHitPosition() : Position();
}

void CCharacter::SetMaxHealth(int health) {
  if (healthable)
    healthable->SetMaxHealth(health);
  else
    healthable.emplace(health);
  ReportHealth();
}

void CCharacter::SetFullHP() {
  if (healthable) Heal(this, healthable->MaxHealth());
}

// In this order, since an actor takes no velocity while its move speed is 0.
void CCharacter::Halt() {
  SetVelocity(engine::Vec3(0));
  if (auto* actor = GetActor<ACharacter>()) actor->SetMoveSpeed(0);
}

// With StunAt at 12, a call at 11.5 holds the character, and the first call from 12 on clears the
// time and the mark.
bool CCharacter::WaitOutStun() {
  if (StunAt <= 0) return false;
  const bool held = StunAt > Time::Real();
  auto* actor = GetActor<ACharacter>();
  if (held) {
    // Set on the model alone, so the actor's own MoveSpeed keeps its value for when the hold ends.
    if (actor && actor->Model) actor->Model->SetMoveSpeed(0);  // or it would walk on the spot
  } else {
    StunAt = 0;
    if (actor) actor->SetStun(false);
  }
  return held;
}

void CCharacter::Init() {
  ControllerObject::Init();
  StunAt = 0;
}

void CCharacter::Restore() {
  ControllerObject::Restore();
  // The next user of this controller must not call the last one's listeners.
  OnAppear = OnDisappear = OnKill = OnGiveDamage = OnTakeDamage = OnRevival = nullptr;
  OnUpdateHP = nullptr;
  OnDie.Clear();
  healthable.reset();
}

// Needs a health record; Hit, Heal and SetMaxHealth each make sure of one before calling.
void CCharacter::ReportHealth() const { OnUpdateHP(healthable->Health(), healthable->MaxHealth()); }

}  // namespace controller
