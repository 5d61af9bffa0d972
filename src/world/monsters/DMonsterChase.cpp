/*
 * Pursues a target by deciding anew at intervals whether to go on, which attack to use and where
 * to step. Stun, death, distance from home and the state of the target are checked first, and each
 * can suspend or end the chase. Attack selection is a doing of its own that is over at once. Going
 * too far or losing the hero leads home, while losing another target leads back to patrol.
 */
#include "world/monsters/DMonsterChase.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "world/hero/CPlayer.h"
#include "world/monsters/DMonsterAppear.h"
#include "world/monsters/DMonsterPatrol.h"
#include "world/monsters/attacks/AMonsterAttackUse.h"

namespace doing {

using engine::Vec2;
using engine::Vec3;

DMonsterChase::DMonsterChase() : Layer(engine::Layers::Find("Character").value_or(0)) {}

void DMonsterChase::Init() {
  DMonster::Init();
  // A reused chase must not keep its last target. Whoever starts it sets the new one after Doing
  // returns, as CMonster::Hit does.
  Target = nullptr;
}

void DMonsterChase::OnInit() {
  DropForce();
  Wait = 0;
}

void DMonsterChase::OnDoing(float deltatime) {
  controller::CMonster& monster = Monster();
  if (monster.WaitOutStun()) {
    // With no wait left, it decides in the first step after the stun.
    Wait = 0;
    return;
  }
  if (!IsTimeToDecide(Wait, deltatime)) return;
  if (monster.IsDie()) return Finish();
  if (!monster.CanChase()) {
    FinishAndDoing<DMonsterBackHome>();
    return;
  }
  if (!Target || Target->IsDie()) return GiveUp();
  // During an attack it stands still, and no further attack is selected.
  if (MonsterActor().Model && MonsterActor().Model->IsAttack()) return monster.Halt();
  Doing<DMonsterAttackSelect>();
  Approach();
}

void DMonsterChase::GiveUp() {
  Monster().Halt();
  if (engine::As<controller::CPlayer>(Target))
    FinishAndDoing<DMonsterBackHome>();
  else
    FinishAndDoing<DMonsterPatrol>();
}

void DMonsterChase::Approach() {
  controller::CMonster& monster = Monster();
  const Vec3 toTarget = Target->Position() - monster.Position();
  const Vec3 direction = engine::Normalized(toTarget);
  const bool arrived = engine::Length(toTarget) <= MonsterActor().ApproachDistance;
  const bool blocked = !arrived && IsTeamMateInTheWay(direction);
  // Also on arrival: one that stood waiting when its target walked up to it would stay out of all reach.
  SetSimulated(!blocked);
  // An ordinary monster looks again after a second instead of a fifth of one, which gives the one
  // ahead time to move.
  if (blocked) Wait = 1;
  if (arrived || blocked) return monster.Halt();
  // Speeds are in thousandths: 1500, halved by a slow to 750, gives a velocity of 0.75.
  monster.SetVelocity(direction * table::Thousandths(monster.GetMoveSpeed()));
  MonsterActor().SetMoveSpeed(monster.RowMonster.SpeedFloat());
}

bool DMonsterChase::IsTeamMateInTheWay(Vec3 direction) const {
  constexpr float kStride = 0.5f;
  const engine::Node* self = MonsterActor().GetNode();
  // The ray covers the stretch from 0.5 to 1 unit ahead. Its start is moved forward to get clear
  // of the monster's own collider, and the test against self below covers one that reaches
  // further.
  const engine::Collider* ahead =
      engine::Physics::RayCast(Vec2(self->Position() + direction * kStride), Vec2(direction), kStride, Layer);
  return ahead && ahead->GetNode() != self && ahead->GetNode()->Tag == self->Tag;
}

void DMonsterAttackSelect::OnInit() {
  // Finishing first ends the selection in every case, whether or not an attack is found.
  Finish();
  if (Monster().IsDie()) return;
  actor::AMonsterAttackUse* chosen = nullptr;
  // The lowest order wins, and the first found among equals: with orders 3, 1 and 1, all usable,
  // the second is used.
  for (actor::AMonsterAttackUse* attack : MonsterActor().GetUseAttacks())
    if (attack && attack->CanUse() && (!chosen || attack->GetOrder() < chosen->GetOrder())) chosen = attack;
  if (chosen) chosen->Use();
}

}  // namespace doing
