/*
 * Holds the concrete acts that a completed trigger can set off. They are reached through
 * TriggerEvent::Pressed, once its count and delay are over, and touch either the node they sit on
 * and what is below it, or the current scene or hero. The animator, spawner, scene or hero is
 * looked up at that moment, and if it is absent the act does nothing.
 */
#include "world/stage/triggers/TriggerEvents.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"
#include "engine/physics/Collider.h"
#include "game/flow/SceneDungeon.h"
#include "world/characters/APoint.h"
#include "world/hero/CPlayer.h"
#include "world/hero/DPlayerWarp.h"
#include "world/stage/spawners/ASpawner.h"

namespace actor {
namespace {

const engine::Registered<ATriggerEventAnimatorSetTrigger> triggerEventAnimatorSetTrigger{
    "ATriggerEventAnimatorSetTrigger"};
const engine::Registered<ATriggerEventColliderActive> triggerEventColliderActive{"ATriggerEventColliderActive"};
const engine::Registered<ATriggerEventNodeActive> triggerEventNodeActive{"ATriggerEventNodeActive"};
const engine::Registered<ATriggerEventNextStage> triggerEventNextStage{"ATriggerEventNextStage"};
const engine::Registered<ATriggerEventSpawnerPause> triggerEventSpawnerPause{"ATriggerEventSpawnerPause"};
const engine::Registered<ATriggerEventWarp> triggerEventWarp{"ATriggerEventWarp"};

}  // namespace

void ATriggerEventAnimatorSetTrigger::Describe(engine::Fields& f) {
  TriggerEvent::Describe(f);
  f("AnimatorTriggerKey", AnimatorTriggerKey);
}

void ATriggerEventAnimatorSetTrigger::OnPressed() {
  if (auto* animator = GetNode()->GetInChildren<engine::Animator>())
    animator->SetTrigger(engine::NameHash(AnimatorTriggerKey));
}

void ATriggerEventColliderActive::Describe(engine::Fields& f) {
  TriggerEvent::Describe(f);
  f("IsActive", IsActive);
}

void ATriggerEventColliderActive::OnPressed() {
  // Inactive nodes are passed over, so a collider on a child that is off at this moment keeps its
  // old state when the child is switched on later.
  GetNode()->ForEachInChildren<engine::Collider>(engine::Inactive::Skip,
                                                 [this](engine::Collider& collider) { collider.SetEnabled(IsActive); });
}

void ATriggerEventNodeActive::Describe(engine::Fields& f) {
  TriggerEvent::Describe(f);
  f("IsActive", IsActive);
}

// The event sits on the node that it switches, so with IsActive true it has to run while that node
// is still off.
void ATriggerEventNodeActive::OnPressed() { GetNode()->SetActive(IsActive); }

void ATriggerEventNextStage::OnPressed() {
  if (auto* dungeon = NowScene<scene::SceneDungeon>()) dungeon->ClearDungeon();
}

void ATriggerEventSpawnerPause::Describe(engine::Fields& f) {
  TriggerEvent::Describe(f);
  f("IsPause", IsPause);
}

void ATriggerEventSpawnerPause::OnPressed() {
  // Further spawners below the same node are left as they are.
  if (auto* spawner = GetNode()->GetInChildren<ASpawner>()) spawner->SetPause(IsPause);
}

void ATriggerEventWarp::Describe(engine::Fields& f) {
  TriggerEvent::Describe(f);
  f("WarpPoint", WarpPoint);
}

void ATriggerEventWarp::OnPressed() {
  controller::CPlayer* hero = controller::CPlayer::Current;
  // A dead hero stays where it fell, and a warp under way keeps its destination; without the last
  // check a second DPlayerWarp would be started during the first.
  if (!hero || hero->IsDie() || !WarpPoint || hero->GetRunning<doing::DPlayerWarp>()) return;
  // The point is read now, after WaitSec, so one that has moved meanwhile counts where it is at
  // this moment.
  hero->Doing<doing::DPlayerWarp>()->SetUp(WarpPoint->GetPosition());
}

}  // namespace actor
