/*
 * Drives a spawner through its waves, one state handing over to the next. Sleep arms the area and
 * waits for a press, and Spawn sends the wave. A looping spawner then cools down and sleeps again;
 * another finishes, or first waits to complete its trigger. DSpawner::OnInit fetches the actor and
 * controller that they all use, so an override calls it before anything else.
 */
#include "world/stage/spawners/DSpawner.h"

#include "engine/base/Time.h"
#include "game/flow/SceneDungeon.h"
#include "world/hero/CPlayer.h"
#include "world/hero/DPlayerState.h"
#include "world/stage/spawners/ASpawnPoint.h"
#include "world/stage/spawners/ASpawner.h"
#include "world/stage/spawners/CSpawner.h"

namespace doing {
namespace {

constexpr int kMoreThanAnyGauge = 99999999;

}  // namespace

void DSpawner::OnInit() {
  ASpawner = GetActor<actor::ASpawner>();
  CSpawner = GetController<controller::CSpawner>();
}

void DSpawnerSleep::OnInit() {
  DSpawner::OnInit();
  ASpawner->SetActiveColider(true);
}

void DSpawnerSleep::OnDoing(float) {
  const auto* dungeon = NowScene<scene::SceneDungeon>();
  if (!ASpawner->IsPressed() || !dungeon || !dungeon->IsPlayingGame()) return;
  ASpawner->SetActiveColider(false);
  FinishAndDoing<DSpawnerSpawn>();
}

void DSpawnerSpawn::OnInit() {
  DSpawner::OnInit();
  for (const auto& point : ASpawner->GetSpawnPoints()) CSpawner->SpawnMonster(*point);

  const controller::CPlayer* hero = controller::CPlayer::Current;
  DNormalState* calm = hero && ASpawner->IsForceFever() ? hero->GetRunning<DNormalState>() : nullptr;
  if (!calm) return;
  calm->AddProgress(kMoreThanAnyGauge);
  // Cleared only after a gauge was filled; with no hero in the normal state, the flag waits for a
  // later wave.
  ASpawner->CompletedForceFever();
}

void DSpawnerSpawn::OnDoing(float) {
  if (!ASpawner->IsLoop()) {
    Finish();
    if (ASpawner->HasTrigger()) Doing<DSpawnerWaitAllKill>();
  } else if (CSpawner->IsCompleted()) {
    // Without this, a second wave of three would start from 3 and 3, which already passes for
    // completed.
    CSpawner->ResetCount();
    FinishAndDoing<DSpawnerCooltime>();
  }
}

void DSpawnerWaitAllKill::OnDoing(float) {
  if (ASpawner->IsLoop() || !CSpawner->IsCompleted()) return;
  ASpawner->PushTrigger();
  Finish();
}

void DSpawnerCooltime::OnInit() {
  DSpawner::OnInit();
  // A deadline in real time, so slowed or halted game time does not lengthen it.
  Cooltime = engine::Time::Real() + ASpawner->GetCooltime();
}

void DSpawnerCooltime::OnDoing(float) {
  if (engine::Time::Real() >= Cooltime) FinishAndDoing<DSpawnerSleep>();
}

}  // namespace doing
