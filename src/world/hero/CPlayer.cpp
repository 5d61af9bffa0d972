/*
 * Runs the hero's life cycle and turns the events of a fight into fever points, haptics and saved
 * counters. Play starts the standing doings and, with a user, the skill manager, and then reads
 * the stats. Damage received and hits dealt both feed the gauge through AddFever.
 */
#include "world/hero/CPlayer.h"

#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "game/FrameworkEx.h"
#include "game/flow/SceneDungeon.h"
#include "tables/RowEx.h"
#include "world/hero/AttachedHits.h"
#include "world/hero/DPlayerSpeechBubble.h"
#include "world/hero/DPlayerState.h"
#include "world/hero/Lever.h"
#include "world/skills/DPlayerSkill.h"
#include "world/skills/DSkillLearningInit.h"
#include "world/skills/SkillManager.h"

namespace controller {

CPlayer::CPlayer() = default;
CPlayer::~CPlayer() = default;

void CPlayer::Init() {
  CCharacter::Init();
  Current = this;
  NoDamage = false;
  FeverProgress = 0;
  RowCostumeStat = given_ = {};
}

void CPlayer::Restore() {
  CCharacter::Restore();
  SkillManager.reset();
  OnFever = nullptr;
}

void CPlayer::Play() {
  if (IsPlaying) Stop();  // or everything below would run twice
  CCharacter::Play();
  Doing<doing::DPlayerMove>();
  Doing<doing::DHealthRecovery>();
  Doing<doing::DNormalState>()->SetUp(0);
  Doing<doing::DPlayerSpeechBubble>();
  if (FrameworkEx::HasUser()) {
    SkillManager = std::make_unique<::SkillManager>(this);
    Doing<doing::DSkillLearningInit>();
  }
  // Comes after the doings are set up, because the raises are summed from the skill slots among
  // them.
  UpdateStats();
}

// Nothing steers the hero any more, so it would walk on.
void CPlayer::Stop() {
  CCharacter::Stop();
  if (Actor && Actor->IsAlloc) Halt();
}

bool CPlayer::Hit(core::IController* attacker, const controller::Hit& hit) {
  // Leaves before the haptics and the fever points, so a hit without damage earns nothing either.
  if (NoDamage) return false;
  engine::Haptics::Play(engine::Haptic::Warning);
  AddFever(RowCostumeStat.FeverUpDamaged);
  return CCharacter::Hit(attacker, hit);
}

void CPlayer::TakeHit(core::IController* defencer, controller::Hit hit) {
  CCharacter::TakeHit(defencer, hit);
  AddFever(table::RowEx::GetRowHit(Rows(), hit.Id, hit.Level).FeverUp);
  // An attached hit comes back through TakeHit, so it earns its own fever points and can set off
  // the hits attached to it in turn.
  DeliverAttachedHits(*this, defencer, hit);
}

void CPlayer::AddFever(int points) {
  // Points count in the normal state alone. During the close-up and the fever there is no such
  // doing to find, and they are dropped.
  if (auto* normal = GetRunning<doing::DNormalState>()) normal->AddProgress(points);
}

void CPlayer::Die(core::IController* attacker) {
  CCharacter::Die(attacker);
  engine::Haptics::Play(engine::Haptic::Failure);
  if (core::IUserInput* input = UserInput()) input->EndControl();
  Halt();
  if (auto* dungeon = NowScene<scene::IDungeonController>()) dungeon->FailDungeon();
  engine::Preferences::AddInt("Die", 1);
}

void CPlayer::Kill(core::IController* defencer) {
  CCharacter::Kill(defencer);
  engine::Preferences::AddInt("Kill", 1);
}

doing::DPlayerLucky* CPlayer::GetLuckyMan() const {
  for (doing::DPlayerLucky* lucky : GetDoings<doing::DPlayerLucky>())
    if (lucky->CanAction()) return lucky;
  return nullptr;
}

void CPlayer::MomentNoDamage() { Doing<doing::DPlayerNoDamage>(); }

}  // namespace controller
