/*
 * Brings a monster in, and takes it home by burning it away and letting it enter again. The
 * collider comes back on before OnAppear and the patrol, so the monster can be touched from its
 * first patrol step.
 */
#include "world/monsters/DMonsterAppear.h"

#include "engine/physics/Body.h"
#include "world/monsters/DMonsterPatrol.h"

namespace doing {

void DMonsterAppear::OnInit() {
  if (engine::Body* body = MonsterActor().GetBody()) body->Sleep();
  Wait = 0.5f;
  Withdraw();
  if (MonsterActor().Model) MonsterActor().Model->Appear();
}

void DMonsterAppear::OnDoing(float deltatime) {
  Wait -= deltatime;
  const actor::AModel* model = MonsterActor().Model;
  // An ordinary monster needs both an idle model and half a second gone by; a boss waits for its
  // model alone.
  if ((model && !model->IsIdle()) || (Wait > 0 && !IsBoss())) return;
  if (!IsBoss()) Say(table::SpeechType::MonsterAppear);
  MonsterActor().SetActiveColider(true);
  Monster().OnAppear();
  FinishAndDoing<DMonsterPatrol>();
}

void DMonsterBackHome::OnInit() {
  Withdraw();
  // The move waits for the burn's callback, or the monster would be seen jumping home.
  MonsterActor().Burn({this, [this] {
                         Monster().BackHome();
                         FinishAndDoing<DMonsterAppear>();
                       }});
}

}  // namespace doing
