#pragma once

#include "game/flow/DungeonPage.h"

namespace page {

// The stage is won: the end cut scene, the save, and on to the next stage.
class PageClearDundeon : public DungeonPage {
 public:
  using DungeonPage::DungeonPage;

  engine::Task Enter() override;

 private:
  void MoveOn(int stageId);

  bool waitCutScene_ = false;
};

}  // namespace page
