/*
 * Runs a summon from entrance to exit and sends its attacks out in its caster's name. Play starts
 * the body's Appear, whose callback starts Live; Live counts the life down and asks the body to
 * Disappear, whose callback puts the summon away. SetUp must come before Play, since the row gives
 * both the life span and the key of the attacks.
 */
#include "world/summons/CSummon.h"

#include "engine/base/Time.h"
#include "tables/RowEx.h"
#include "world/attacks/CAttackBody.h"
#include "world/attacks/DExposion.h"
#include "world/attacks/DLaser.h"
#include "world/attacks/DProjectile.h"
#include "world/characters/DDestroy.h"
#include "world/monsters/AMonster.h"
#include "world/monsters/CMonster.h"
#include "world/summons/ASummon.h"

namespace controller {

CSummon* CSummon::SetUp(core::IController* owner, const table::RowSummon& row) {
  Owner = owner;
  RowSummon = row;
  Time = 0;
  return this;
}

void CSummon::Play() {
  ControllerObject::Play();
  GetActor<actor::ASummon>()->Appear({this, [this] { Live(); }});
}

void CSummon::Explosion(engine::Vec3 pos) {
  if (auto* attack = QueueAttack<doing::DExposion>(Owner)) attack->SetUp(RowSummon.Id, RowSummon.Level, pos);
}

void CSummon::Projectile(engine::Vec3 pos, engine::Vec3 dir) {
  if (auto* attack = QueueAttack<doing::DProjectile>(Owner)) attack->SetUp(RowSummon.Id, RowSummon.Level, pos, dir);
}

void CSummon::Laser(engine::Vec3 from) {
  if (auto* attack = QueueAttack<doing::DLaser>(Owner)) attack->SetUp(RowSummon.Id, RowSummon.Level, from);
}

void CSummon::Hit(core::IController* target, engine::Vec3 pos) {
  DeliverHit(Owner, target, RowSummon.Id, RowSummon.Level, pos);
}

CMonster* CSummon::Spawn(engine::Vec3 pos) {
  constexpr float kNeverGoesHome = 99999;
  const table::RowMonster row = table::RowEx::GetRowMonster(Rows(), RowSummon.Id, RowSummon.Level);
  auto* body = AssetFactory()->Alloc<actor::AMonster>(row.Path);
  if (!body) return nullptr;
  body->SetTeam("Player");
  body->SetScale(row.ScaleFloat());

  auto* ally = Factory()->Alloc<CMonster>();
  ally->Bind(body);
  ally->SetUp(row, pos, kNeverGoesHome);
  // Only an owner that has stats lends the ally its attack power.
  if (auto* stats = engine::As<IStats>(Owner)) ally->SetAttackPowerBonus(stats->GetAttackPower());
  ally->SetPosition(pos);
  ally->Play();
  return ally;
}

engine::Task CSummon::Live() {
  // The life is filled in here, so a long entrance costs none of it. A Time set to zero or an
  // Owner gone to its pool ends the loop at the next frame's test, and the body still plays its
  // exit.
  for (Time = RowSummon.LifeSec(); Time > 0 && Owner;) {
    Time -= engine::Time::Delta();
    co_await engine::NextFrame();
  }
  GetActor<actor::ASummon>()->Disappear({this, [this] { Doing<doing::DDestroy>(); }});
}

}  // namespace controller
