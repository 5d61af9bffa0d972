#pragma once

#include "world/monsters/DMonster.h"

namespace doing {

// Strolls and rests near home until someone of the other side comes by.
class DMonsterPatrol final : public DMonster {
 public:
  bool IsPatrolWait = false;  // a rest comes next
  float Wait = 0;
  float PatrolAt = 0;  // the real time at which the stroll or the rest ends

 private:
  void OnInit() override;
  void OnDoing(float deltatime) override;
  void Rest();
  void Stroll();
};

}  // namespace doing
