/*
 * Holds what a monster's attacks share, along with the attack by contact and the one on death.
 * SetUp gives the tag to strike and Bind the controller. From then on a touch goes through Strike,
 * which has the monster deliver the hit, while OnFire starts the row's attack at a place.
 */
#include "world/monsters/attacks/AMonsterAttack.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "framework/EX.h"
#include "world/monsters/CMonster.h"
#include "world/skills/StartAttack.h"

namespace actor {

using controller::CCharacter;

const engine::Registered<AMonsterAttackColider> contact{"AMonsterAttackColider"};
const engine::Registered<AMonsterAttackDie> death{"AMonsterAttackDie"};

void AMonsterAttack::Describe(engine::Fields& f) {
  ActorObject::Describe(f);
  f("RowSkill", RowSkill);
  f("FindTag", FindTag);
}

AMonsterAttack* AMonsterAttack::SetUp(std::string_view findTag) {
  FindTag = findTag;
  // Not through Shape: a hit box that starts inactive has yet to be created.
  if (auto* area = GetNode()->Get<engine::Collider>()) area->OnlyTag = FindTag;
  return this;
}

void AMonsterAttack::OnFire(engine::Vec3 pos) {
  if (Controller) doing::StartAttack(*Controller, RowSkill, pos);
}

bool AMonsterAttack::IsMonsterAlive() const {
  const auto* monster = GetController<CCharacter>();
  return monster && !monster->IsDie();
}

// Tells whether a hit was handed over: the touched node must carry FindTag and have a controller,
// and the attack must be bound to a character.
bool AMonsterAttack::Strike(const engine::Collider& other) {
  core::IController* victim = other.GetNode()->Tag == FindTag ? core::EX::GetController(other) : nullptr;
  auto* monster = GetController<CCharacter>();
  if (!victim || !monster) return false;
  monster->TakeHit(victim, {RowSkill.Id, RowSkill.Level, GetPosition(), 1});
  return true;
}

void AMonsterAttackColider::OnTriggerStay(engine::Collider& other) {
  const float now = engine::Time::Real();
  // A touch that strikes nobody doesn't use up the second. After a hit at 10.0 the next can land
  // from 11.0 on, whoever is touched, as the time is shared by all victims.
  if (IsMonsterAlive() && now >= attackedSec + 1 && Strike(other)) attackedSec = now;
}

void AMonsterAttackDie::Bind(core::IController* controller) {
  AMonsterAttack::Bind(controller);
  SetActiveColider(false);
  if (auto* monster = GetController<controller::CMonster>()) {
    // Removing first keeps one listener however often the same monster is bound; two would fire
    // twice per death.
    monster->OnDie.Remove(this);
    monster->OnDie.Add({this, [this] { FireOnceDead(); }});
  }
}

// The death empties the monster's queue right after telling its listeners, so the attack is queued a frame later.
engine::Task AMonsterAttackDie::FireOnceDead() {
  // Taken before the wait, so that the attack goes off where the monster died.
  const engine::Vec3 place = GetPosition();
  co_await engine::NextFrame();
  OnFire(place);
}

}  // namespace actor
