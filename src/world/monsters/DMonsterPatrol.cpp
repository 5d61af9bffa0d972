/*
 * Runs a monster that has no target. At each decision it ends if dead, chases a detected
 * character, refills a boss's HP, or else takes turns between strolling and resting. Both moves
 * set PatrolAt, which holds back the next one but not the search for a target.
 */
#include "world/monsters/DMonsterPatrol.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "world/monsters/DMonsterChase.h"

namespace doing {

using engine::Time;

void DMonsterPatrol::OnInit() {
  MonsterActor().SetMoveSpeed(0);
  IsPatrolWait = false;
  // With PatrolAt at zero the first stroll needn't wait.
  Wait = PatrolAt = 0;
  SetSimulated(true);
}

void DMonsterPatrol::OnDoing(float deltatime) {
  if (!IsTimeToDecide(Wait, deltatime)) return;
  if (Monster().IsDie()) return Finish();
  actor::ACharacterDetector* detector = MonsterActor().GetCharacterDetector();
  if (controller::CCharacter* target = detector ? detector->GetNearCharacter() : nullptr) {
    FinishAndDoing<DMonsterChase>()->Target = target;
  } else if (IsBoss()) {
    Monster().SetFullHP();
  } else if (PatrolAt < Time::Real()) {
    IsPatrolWait ? Rest() : Stroll();
    // Flips even if Stroll returned early for want of speed, so such a monster rests at the next
    // decision.
    IsPatrolWait = !IsPatrolWait;
  }
}

void DMonsterPatrol::Rest() {
  PatrolAt = Time::Real() + engine::Random::Float(3, 5);
  Monster().Halt();
  DropForce();
}

void DMonsterPatrol::Stroll() {
  const float speed = Monster().RowMonster.SpeedFloat();
  if (speed <= 0) return;
  PatrolAt = Time::Real() + engine::Random::Float(1, 2);
  MonsterActor().SetMoveSpeed(speed);
  // Half speed while patrolling: a speed of 4 gives a velocity of length 2.
  Monster().SetVelocity(engine::Normalized(Monster().GetPatrolPos() - Monster().Position()) * speed * 0.5f);
}

}  // namespace doing
