#pragma once

#include <vector>

#include "framework/pools/NodeFactory.h"
#include "ui/widgets/UICurrency.h"

namespace ui {

// The list of the stage's currencies.
class UICurrencyGrid : public core::UIObject {
 public:
  engine::Handle<UICurrency> UICurrencyPrefab;  // An inactive counter to clone.
  std::vector<engine::Handle<UICurrency>> uiCurrency;
  core::NodeFactory Factory;

  UICurrency* CreateUICurrency();
  void Clear();

  void Describe(engine::Fields& f) override;
};

}  // namespace ui
