/*
 * Turns a skill's type into an attack state on the caster. The states get the id and level, not
 * the row itself.
 */
#include "world/skills/StartAttack.h"

#include "world/attacks/DEmit.h"
#include "world/attacks/DExposion.h"
#include "world/attacks/DLaser.h"
#include "world/attacks/DThrow.h"
#include "world/summons/DSummon.h"

namespace doing {

void StartAttack(core::IController& caster, const table::RowSkill& skill, engine::Vec3 position) {
  using enum table::SkillType;
  switch (skill.SkillType) {
    case Emit:
      caster.Doing<DEmit>()->SetUp(skill.Id, skill.Level);
      break;
    case Explosion:
      // Only this state and the laser take the position; for the other types the argument has no
      // effect.
      caster.Doing<DExposion>()->SetUp(skill.Id, skill.Level, position);
      break;
    case Laser:
      caster.Doing<DLaser>()->SetUp(skill.Id, skill.Level, position);
      break;
    case Summon:
      caster.Doing<DSummon>()->SetUp(skill.Id, skill.Level);
      break;
    case Throw:
      caster.Doing<DThrow>()->SetUp(skill.Id, skill.Level);
      break;
    default:
      // Leaves the caster as it was, so callers may pass a skill of another type.
      break;
  }
}

}  // namespace doing
