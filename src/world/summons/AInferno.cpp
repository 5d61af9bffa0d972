/*
 * Drops a blast on a random enemy near the caster, or on its own position without one, and ties
 * the summon to the monster spawned there.
 */
#include "world/summons/AInferno.h"

#include "engine/base/Fields.h"
#include "world/attacks/Aim.h"
#include "world/monsters/CMonster.h"

namespace actor {

const engine::Registered<AInferno> registered{"AInferno"};

void AInferno::Describe(engine::Fields& f) {
  ASummon::Describe(f);
  Fall.DescribeInto(f);
}

void AInferno::Appear(engine::Callback<> completed) {
  const controller::CCharacter* target = doing::RandomNear(Caster());
  const auto land = [this, completed](engine::Vec3 at) {
    Summon()->Explosion(at);
    Monster = Summon()->Spawn(at);
    if (Monster) Monster->OnDie.Set({this, [this] { Summon()->Disappear(); }});
    completed();
  };
  Fall.Drop(target ? target->Position() : GetPosition(), 3, {this, land});
}

void AInferno::Disappear(engine::Callback<> completed) {
  // When the monster's own death has led here, the check keeps it from being killed a second time.
  if (Monster && !Monster->IsDie()) Monster->Die(Summon());
  Monster = nullptr;
  completed();
}

}  // namespace actor
