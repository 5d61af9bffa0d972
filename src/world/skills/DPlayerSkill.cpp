/*
 * Ties a skill's doings to their slot and picks the first of them by skill type. Start hands the
 * row and slot from one doing to the next, so finishing the slot ends the chain at its next step.
 */
#include "world/skills/DPlayerSkill.h"

#include "engine/base/Log.h"
#include "world/hero/DPlayerState.h"
#include "world/skills/AttackLoop.h"

namespace doing {

DPlayerSkill* DPlayerSkill::SetUp(const table::RowSkill& skill) {
  row = skill;
  return this;
}

void DPlayerSkill::Doing(float deltatime, core::IController* subject) {
  if (HasSlot())
    DPlayer::Doing(deltatime, subject);
  else
    Finish();
}

bool DPlayerSkill::HasSlot() const { return slot_ && !slot_->IsFinished; }

void DPlayerSkillSlot::Init() {
  DPlayerSkill::Init();
  // The slot is its own slot, so Start can copy slot_ here as in any other doing.
  slot_ = this;
}

void DPlayerSkillSlot::OnInit() {
  using enum table::SkillType;
  switch (row.SkillType) {
    case Emit:
    case Laser:
    case Summon:
    case Hit:
    case Throw:
      return Start<DPlayerSearchMonster>();
    case Lucky:
      return Start<DPlayerLucky>();
    case StatUp:
      Hero().Doing<DPlayerUpdateStats>();
      return;
    default:
      return engine::Log::Info(engine::EnumName(row.SkillType));
  }
}

bool DPlayerLucky::CanAction() const {
  // Controller is tested before Hero() is used.
  return HasSlot() && (!row.Fever || (Controller && Hero().GetRunning<DFeverState>()));
}

}  // namespace doing
