#pragma once

#include "game/flow/DungeonPage.h"

namespace page {

// The start cut scene and the screen's opening.
class PageReadyDundeon : public DungeonPage {
 public:
  using DungeonPage::DungeonPage;

  engine::Task Enter() override;
};

}  // namespace page
