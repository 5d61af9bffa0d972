/*
 * Sends out a trap's shots and hits under its id and level, both 0 without an actor.
 */
#include "world/stage/traps/CTrap.h"

#include "world/attacks/DProjectile.h"

namespace controller {

void CTrap::Projectile(engine::Vec3 pos, engine::Vec3 dir) {
  Doing<doing::DProjectile>()->SetUp(Id(), Level(), pos, dir);
}

void CTrap::Hit(core::IController* target, engine::Vec3 pos) { TakeHit(target, {Id(), Level(), pos, 1}); }

}  // namespace controller
