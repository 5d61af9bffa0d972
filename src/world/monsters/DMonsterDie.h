#pragma once

#include "engine/tasks/Task.h"
#include "world/monsters/DMonster.h"

namespace doing {

class DMonsterDie final : public DMonster {
  void OnInit() override;
  void DieOn(actor::ACamera& camera);
  engine::Task Collapse();
};

// Fades the body away and ends the monster.
class DMonsterDisappear final : public DMonster {
  void OnInit() override;
};

}  // namespace doing
