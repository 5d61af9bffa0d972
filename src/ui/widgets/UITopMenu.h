#pragma once

#include "ui/widgets/SlidingBar.h"
#include "ui/widgets/UICurrency.h"

namespace ui {

// The coin bar.
class UITopMenu : public SlidingBar {
 public:
  UITopMenu() : SlidingBar(128) {}

  engine::Handle<UICurrency> Gold;
  engine::Handle<UICurrency> Silver;
  engine::Handle<UICurrency> Bronze;

  // Has a counter follow a currency of the inventory.
  void Set(UICurrency* ui, int id, int level);

  void Describe(engine::Fields& f) override;
  void OnOpen() override;
};

}  // namespace ui
