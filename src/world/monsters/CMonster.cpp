/*
 * Drives a monster from its table row: it appears, freezes when far from the hero, takes hits,
 * dies and drops loot. The movement itself is left to doings; this controller starts the first
 * one, turns a patrol into a chase on a hit, and starts the one for death. SetUp must supply the
 * row and the home, which the stats, drops and patrol points are read from.
 */
#include "world/monsters/CMonster.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "tables/RowEx.h"
#include "world/characters/DSlow.h"
#include "world/items/ItemDrops.h"
#include "world/monsters/DMonsterAppear.h"
#include "world/monsters/DMonsterChase.h"
#include "world/monsters/DMonsterDie.h"
#include "world/monsters/DMonsterPatrol.h"
#include "world/skills/DPlayerSkill.h"

namespace controller {
namespace {

namespace RowEx = table::RowEx;

constexpr float kPatrolRadius = 3;
constexpr float kWakingDistance = 5;

}  // namespace

CMonster* CMonster::SetUp(const table::RowMonster& row, engine::Vec3 startPos, float maxDistance) {
  RowMonster = row;
  StartPos = startPos;
  MaxDistance = maxDistance;
  SetMaxHealth(row.Health);
  return this;
}

CMonster* CMonster::SetAttackPowerBonus(int bonus) {
  AttackPowerBonus = bonus;
  return this;
}

void CMonster::Init() {
  CCharacter::Init();
  AttackPowerBonus = 1000;
  SearchPlayerAt = 0;
  BonusMoveSpeed = 0;
  // Left true, this would make Die return at once in the next life, with no death doing and no
  // drop.
  died_ = false;
}

void CMonster::Play() {
  CCharacter::Play();
  Doing<doing::DMonsterAppear>();
}

// Far from the hero a monster freezes. A dead one doesn't, or it would never get back to its pool.
void CMonster::Update(float deltatime) {
  CCharacter::Update(deltatime);
  const float now = engine::Time::Real();
  // The check runs about once a second: after one at 12.3, the next comes once 13.3 has passed.
  // Bosses leave here, so distance doesn't freeze them.
  if (!Actor || RowMonster.Boss || SearchPlayerAt >= now) return;
  SearchPlayerAt = now + 1;
  // At 6 units it freezes, at exactly 5 it doesn't, and without a hero it keeps running. Each
  // check sets the pause anew, so a hero who comes near wakes it.
  const bool frozen = !IsDie() && Player() && engine::Distance(Position(), Player()->Position()) > kWakingDistance;
  Pause(frozen);
  if (frozen) Halt();
}

bool CMonster::Hit(core::IController* attacker, const controller::Hit& hit) {
  if (!CCharacter::Hit(attacker, hit)) return false;
  // Only a patrolling monster turns on its attacker; one already in a chase keeps its target.
  if (auto* patrol = GetRunning<doing::DMonsterPatrol>()) {
    patrol->Finish();
    Doing<doing::DMonsterChase>()->Target = engine::As<CCharacter>(attacker);
  }
  const auto* hero = Player<CPlayer>();
  if (const doing::DPlayerLucky* lucky = hero ? hero->GetLuckyMan() : nullptr)
    Drop(RowEx::GetRowLucky(Rows(), lucky->RowSkill().Id, lucky->RowSkill().Level).Drop, true);
  return true;
}

void CMonster::Die(core::IController* killer) {
  // The flag is set before anything else happens, so a second killing blow can't drop the loot
  // again.
  if (std::exchange(died_, true)) return;
  CCharacter::Die(killer);
  Doing<doing::DMonsterDie>();
  Drop(RowMonster.Drop, false);
}

void CMonster::Drop(int dropId, bool autoAbserb) {
  const auto* hero = Player<IStats>();
  for (const RowEx::Drop& drop : RowEx::ItemDrops(Rows(), dropId, hero ? hero->GetLucky() : 1000))
    RowEx::SpiltDropItem(RowEx::GetRowItem(Rows(), drop.ItemCategory, drop.Id, drop.Level), drop.Amount, drop.Split,
                         Position(), autoAbserb);
}

engine::Vec3 CMonster::GetPatrolPos() const {
  // Points are taken around home and not around where it stands, so patrols don't drift away. With
  // home at x = 10, x stays between 7 and 13.
  return StartPos + engine::Vec3(engine::Random::InUnitCircle() * kPatrolRadius, 0);
}

void CMonster::BackHome() {
  SetFullHP();
  SetPosition(StartPos);
  OnBackHome();
}

// Move speed and attack speed both pass through here. The division is in whole numbers: 1000
// becomes 500, and 25 becomes 12.
int CMonster::Slowed(int speed) const { return GetRunning<doing::DSlow>() ? speed / 2 : speed; }

}  // namespace controller
