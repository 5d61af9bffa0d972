/*
 * Drives an attack skill through its loop, each step finishing itself and queuing the next with
 * the same row and slot. Searching lasts until the detector has someone, and the wind-up depends
 * on the hero's attack speed. Skills that take turns also share DPlayerSkillDelay, which holds
 * back their shots.
 */
#include "world/skills/AttackLoop.h"

#include <limits>

#include "engine/base/Log.h"
#include "game/FrameworkEx.h"
#include "world/hero/DPlayerState.h"
#include "world/skills/StartAttack.h"

namespace doing {

void DPlayerSearchMonster::OnDoing(float) {
  if (row.Fever && Hero().GetDoing<DNormalState>()) return;
  actor::ACharacterDetector* detector = HeroActor() ? HeroActor()->GetCharacterDetector() : nullptr;
  if (detector && detector->HasCharacter()) GoOnWith<DPlayerSkillUse>();
}

void DPlayerSkillUse::OnInit() {
  constexpr float kUsualWindUp = 0.2f;
  if (HeroActor()) HeroActor()->Attack();
  const int speed = Hero().GetAttackSpeed();
  // Speed 1000 gives the usual 0.2 s and 2000 gives 0.1 s. At zero or less the wait is infinite,
  // so the skill never fires.
  Wait = speed > 0 ? core::Math::Ratio(1000, speed) * kUsualWindUp : std::numeric_limits<float>::infinity();
}

void DPlayerSkillUse::OnDoing(float deltatime) {
  const bool takesTurns = row.Id >= 2 && !row.Fever;
  Wait -= deltatime;
  // Wait runs down during another skill's gap as well, so the shot follows as soon as that gap
  // ends.
  if (Wait > 0 || (takesTurns && Hero().GetDoing<DPlayerSkillDelay>())) return;
  GoOnWith<DPlayerSkillFire>();
  if (takesTurns) Start<DPlayerSkillDelay>();
}

void DPlayerSkillFire::OnInit() {
  FrameworkEx::PlayAFX("Attack");
  if (row.SkillType == table::SkillType::Hit) engine::Log::Info("Not Implement");
  StartAttack(Hero(), row, Hero().Position());
  GoOnWith<DPlayerSkillCooltime>();
}

void DPlayerSkillCooltime::OnDoing(float deltatime) {
  Wait -= deltatime;
  if (Wait <= 0) GoOnWith<DPlayerSearchMonster>();
}

void DPlayerSkillDelay::OnDoing(float deltatime) {
  Wait -= deltatime;
  if (Wait <= 0) Finish();
}

}  // namespace doing
