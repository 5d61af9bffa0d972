/*
 * Carries a chosen attack from range check to recovery. The trigger callbacks keep Target, CanUse
 * weighs it against the cooldown, and Run winds up, fires through the virtual OnFire and waits for
 * the animation to end. The range collider is off from the wind-up until then. AMonsterFever fires
 * a timed boost of speed instead of a skill.
 */
#include "world/monsters/attacks/AMonsterAttackUse.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "framework/EX.h"
#include "tables/RowEx.h"
#include "world/characters/ACharacter.h"
#include "world/characters/DVelocityPause.h"
#include "world/monsters/CMonster.h"

namespace actor {

using controller::CMonster;

const engine::Registered<AMonsterAttackUse> use{"AMonsterAttackUse"};
const engine::Registered<AMonsterFever> fever{"AMonsterFever"};

void AMonsterAttackUse::Describe(engine::Fields& f) {
  AMonsterAttack::Describe(f);
  f("FireDelay", FireDelay);
  f("UseAttackAnimation", UseAttackAnimation);
  f("SpeechId", SpeechId);
}

void AMonsterAttackUse::Bind(core::IController* controller) {
  AMonsterAttack::Bind(controller);
  CanUseSec = 0;
  Target = nullptr;
  SetActiveColider(true);
}

void AMonsterAttackUse::OnTriggerEnter(engine::Collider& other) {
  if (other.GetNode()->Tag != FindTag) return;
  Target = core::EX::GetController(other);
  targetTouch_ = &other;
}

void AMonsterAttackUse::OnTriggerExit(engine::Collider& other) {
  // An earlier opponent who leaves doesn't clear a later one: if A enters, then B, A's exit
  // changes nothing and B's clears Target.
  if (targetTouch_ == &other) Target = nullptr;
}

bool AMonsterAttackUse::CanUse() const { return Target && CanUseSec <= engine::Time::Real(); }

void AMonsterAttackUse::Use() {
  // Run reads Target without a check of its own, so it has to be reached through this one.
  if (CanUse()) Run();
}

void AMonsterAttackUse::Speech() {
  if (auto* monster = SpeechId > 0 ? GetController<CMonster>() : nullptr)
    monster->Speech(table::RowEx::GetRowSpeechBubble(Rows(), table::SpeechType::MonsterAttack, SpeechId));
}

engine::Task AMonsterAttackUse::Run() {
  // The cooldown counts from the start of the wind-up. With a cooldown of 3 s and a FireDelay of
  // 550, a use at 10.0 fires at about 10.55 and is ready again at 13.0.
  CanUseSec = engine::Time::Real() + RowSkill.CooltimeSec();
  // The aim is fixed here; a target that moves during the wind-up is attacked where it stood.
  const engine::Vec3 pos = Target->Position();
  const engine::Handle<ACharacter> body = Controller ? engine::As<ACharacter>(Controller->Actor) : nullptr;
  if (UseAttackAnimation && body) WindUp(*body, pos);
  SetActiveColider(false);
  // A monster killed meantime still lets fly; one already back in its pool has ended this task at the wait.
  co_await engine::Seconds(table::Thousandths(FireDelay));
  Speech();
  OnFire(pos);
  // Ends at once if there is no body or model, so the range opens again in any case.
  co_await engine::While([&body] { return body && body->Model && body->Model->IsAttack(); });
  SetActiveColider(true);
}

void AMonsterAttackUse::WindUp(ACharacter& body, engine::Vec3 pos) {
  // At equal x the body keeps the way it faces.
  if (const float side = pos.x - body.GetPosition().x; side != 0) side > 0 ? body.LookRight() : body.LookLeft();
  body.Attack();
  Controller->Doing<doing::DVelocityPause>()->SetUp(table::Thousandths(FireDelay));
}

void AMonsterFever::Describe(engine::Fields& f) {
  AMonsterAttackUse::Describe(f);
  f("Fever", Fever);
  f("Duration", Duration);
}

void AMonsterFever::OnAwake() {
  AMonsterAttackUse::OnAwake();
  SetBoost(false);
}

void AMonsterFever::Bind(core::IController* controller) {
  AMonsterAttackUse::Bind(controller);
  // Comes after the base has bound, since SetBoost looks up the monster through the controller. It
  // clears a boost left over from before.
  SetBoost(false);
}

void AMonsterFever::OnFire(engine::Vec3) { Boost(); }

engine::Task AMonsterFever::Boost() {
  SetBoost(true);
  co_await engine::Seconds(Duration);
  SetBoost(false);
}

void AMonsterFever::SetBoost(bool on) const {
  if (Fever) Fever->SetActive(on);
  // Sets the bonus outright instead of adding to it, so switching off repeatedly does no harm.
  if (auto* monster = GetController<CMonster>())
    monster->BonusMoveSpeed = on ? table::RowEx::GetRowStatUp(Rows(), RowSkill.Id, RowSkill.Level).Value : 0;
}

}  // namespace actor
