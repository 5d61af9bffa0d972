/*
 * Plays out a monster's death as a chain of doings. DMonsterDie reports the kill, withdraws the
 * monster and collapses its model; DMonsterDisappear then burns the body, calls OnDisappear and
 * hands over to DDestroy. A boss takes a detour through the camera, whose arrival starts the same
 * collapse.
 */
#include "world/monsters/DMonsterDie.h"

#include "game/services/CBeginnerQuest.h"
#include "world/camera/ACamera.h"
#include "world/characters/DDestroy.h"

namespace doing {

using actor::AModel;

void DMonsterDie::OnInit() {
  if (auto* quests = controller::CBeginnerQuest::Current()) quests->KillMonster();
  Withdraw();
  // A boss with no current camera falls through and dies like a common monster, effect included.
  if (actor::ACamera* camera = IsBoss() ? actor::ACamera::Current() : nullptr) return DieOn(*camera);
  actor::AEffect::Show("Actors/Effect/Fx_MonsterDead", Monster().GetHitPosition());
  Collapse();
}

void DMonsterDie::DieOn(actor::ACamera& camera) {
  MonsterActor().SequenceDamage.Complete();  // the pause would hold the flash of the last hit throughout
  const auto arrived = [this] {
    // On unscaled time the death animation runs on through the pause; the completed callback puts
    // the model back to normal.
    if (AModel* model = MonsterActor().Model) model->SetUpdateModeUnscaledTime();
    Collapse();
  };
  const auto completed = [this] {
    if (AModel* model = MonsterActor().Model) model->SetUpdateModeNormal();
  };
  camera.Focus(Monster().Position(), 1, {this, arrived}, {this, completed});
}

engine::Task DMonsterDie::Collapse() {
  Say(table::SpeechType::MonsterDie);
  const engine::Handle<AModel> model = MonsterActor().Model;
  if (model) model->Die();
  co_await engine::NextFrame();  // until then the animator is in its old state, which may have played through
  // A model or animator that is gone ends the wait too, so the monster still gets to disappear.
  co_await engine::Until([&model] { return !model || !model->Animator || model->NormalizedTime() >= 1; });
  if (IsBoss()) co_await engine::Seconds(3);
  FinishAndDoing<DMonsterDisappear>();
}

void DMonsterDisappear::OnInit() {
  Withdraw();
  MonsterActor().Burn({this, [this] {
                         Monster().OnDisappear();
                         FinishAndDoing<DDestroy>();
                       }});
}

}  // namespace doing
