#pragma once

#include "world/monsters/DMonster.h"

namespace doing {

class DMonsterChase final : public DMonster {
 public:
  DMonsterChase();

  engine::Lease<controller::CCharacter> Target;
  int Layer;  // that of characters
  float Wait = 0;

  void Init() override;

 private:
  void OnInit() override;
  void OnDoing(float deltatime) override;
  void GiveUp();
  void Approach();
  bool IsTeamMateInTheWay(engine::Vec3 direction) const;
};

// Starts the first in order of the attacks that are ready.
class DMonsterAttackSelect final : public DMonster {
  void OnInit() override;
};

}  // namespace doing
