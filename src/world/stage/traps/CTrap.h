#pragma once

#include "world/characters/CCharacter.h"
#include "world/stage/ActorPlayer.h"
#include "world/stage/traps/ATrap.h"

namespace controller {

// A character without health or stats, so that its hits deal their row's damage as it stands.
class CTrap final : public ActorPlayer<actor::ATrap, CCharacter> {
 public:
  int Id() const { return GetActor() ? GetActor()->Id : 0; }
  int Level() const { return GetActor() ? GetActor()->Level : 0; }

  void Projectile(engine::Vec3 pos, engine::Vec3 dir);
  using CCharacter::Hit;
  // Hurts the target.
  void Hit(core::IController* target, engine::Vec3 pos);
};

}  // namespace controller
