#pragma once

#include "game/flow/DungeonPage.h"

namespace page {

// The hero has fallen: back to the last checkpoint, in a stage that stays as it is.
class PageFailDundeon : public DungeonPage {
 public:
  using DungeonPage::DungeonPage;

  engine::Task Enter() override;

 private:
  void Resume();

  bool ableAd = false;  // From the second failure of a visit on.
};

}  // namespace page
