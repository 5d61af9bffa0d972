/*
 * Turns spawn points into monsters and keeps the two counts that tell a spawner's states when a
 * wave is over. SpawnMonster picks a controller and leaves it to Arrive, which waits, gives it a
 * body, lists it with the stage and starts it. Each death comes back through CountDeath. The
 * counts run on until ResetCount, so a new wave needs it first.
 */
#include "world/stage/spawners/CSpawner.h"

#include "tables/RowEx.h"
#include "world/camera/ACamera.h"
#include "world/characters/AEffect.h"
#include "world/hero/CPlayer.h"
#include "world/monsters/AMonster.h"
#include "world/monsters/CMonster.h"
#include "world/stage/CStage.h"
#include "world/stage/StageAccess.h"
#include "world/stage/spawners/ASpawnPoint.h"
#include "world/stage/spawners/ASpawner.h"
#include "world/stage/spawners/DSpawner.h"

namespace controller {
namespace {

using core::Shortcuts;
using table::SpeechType;

constexpr float kBossEntranceSeconds = 2;

// The camera stops the game to look at it, so its animator runs on unscaled time meanwhile.
void IntroduceBoss(actor::AMonster* boss, int id) {
  actor::ACamera* camera = actor::ACamera::Current();
  if (!camera || !boss->GetModel()) return;
  const auto line = [id](SpeechType kind) { return table::RowEx::GetRowSpeechBubble(Shortcuts::Rows(), kind, id); };
  const auto roar = [boss, line] {
    boss->GetModel()->Attack();
    boss->Speech(line(SpeechType::MonsterAppear), {});
  };
  const auto answer = [boss, line] {
    boss->GetModel()->SetUpdateModeNormal();
    if (CPlayer* hero = CPlayer::Current) hero->Speech(line(SpeechType::BossMeet), {});
  };
  boss->GetModel()->SetUpdateModeUnscaledTime();
  camera->Focus(boss->GetPosition(), kBossEntranceSeconds, {boss, roar}, {boss, answer});
}

}  // namespace

void CSpawner::Play() {
  CStage = stage::Current();
  // Lets go the arrivals that Arrive is holding back.
  stopped_ = false;
  ControllerObject::Play();
  if (GetDoing<core::IDoing>())
    Pause(false);
  else
    Doing<doing::DSpawnerSleep>();
}

void CSpawner::Stop() {
  stopped_ = true;
  Pause(true);
}

// Without an actor or points this is 0, and IsCompleted then holds as long as both counts are 0.
int CSpawner::CanSpawnCount() const {
  const auto* spawner = GetActor<actor::ASpawner>();
  return spawner ? static_cast<int>(spawner->GetSpawnPoints().size()) : 0;
}

// The controller is returned before its body need exist. With three points, one of them delayed,
// SpawnCount stays at 2 until the last arrives, so killing the first two does not complete the
// wave.
CMonster* CSpawner::SpawnMonster(const actor::ASpawnPoint& point) {
  const table::RowMonster row = table::RowEx::GetRowMonster(Rows(), point.MonsterId, point.MonsterLevel);
  CMonster* monster = row.Boss ? Factory()->Alloc<CBoss>() : Factory()->Alloc<CMonster>();
  Arrive({monster, row, point.GetPosition(), point.MaxDistance}, point.DelaySec);
  return monster;
}

engine::Task CSpawner::Arrive(Arrival arrival, float delay) {
  if (delay > 0) co_await engine::Seconds(delay);
  // A monster that falls due while the stage is stopped comes when it plays again, not into a stopped stage.
  co_await engine::While([this] { return stopped_; });

  CMonster* monster = arrival.Monster;
  auto* body = AssetFactory()->Alloc<actor::AMonster>(arrival.Row.Path);
  // Counted before the body is checked, so that a failed arrival still adds one to both counts.
  ++SpawnCount;
  if (!body) {
    // The pool has logged it. Counting it as dead keeps the wave, and a door that waits for it, from sticking.
    CountDeath(monster);
    monster->RestoreSelf();
    co_return;
  }
  // Turns the monster towards the hero; without a hero it looks right.
  Player() && Player()->Position().x < arrival.Position.x ? body->LookLeft() : body->LookRight();
  body->SetTeam("Monster");
  // The row gives the scale in thousandths: 1500 becomes 1.5.
  body->SetScale(static_cast<float>(arrival.Row.Scale) * 0.001f);
  // Added before the monster plays, so that its death cannot come before there is anything to
  // count it.
  monster->OnDie.Add({this, [this, monster] { CountDeath(monster); }});
  monster->Bind(body);
  if (CStage) CStage->monsters.emplace_back(monster);
  monster->SetUp(arrival.Row, arrival.Position, arrival.MaxDistance);
  monster->SetPosition(arrival.Position);
  monster->Play();

  actor::AEffect::Show(arrival.Row.Boss ? "Actors/Effect/Fx_Spawn02" : "Actors/Effect/Fx_Spawn01", arrival.Position);
  if (arrival.Row.Boss) IntroduceBoss(body, arrival.Row.Id);
}

void CSpawner::CountDeath(const CMonster* monster) {
  // Erases nothing for a monster that was never listed, as when its body failed.
  if (CStage) std::erase_if(CStage->monsters, [monster](const CMonster* other) { return other == monster; });
  ++DieCount;
}

}  // namespace controller
