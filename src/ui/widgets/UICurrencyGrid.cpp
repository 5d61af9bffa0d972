/*
 * Supplies currency counters cloned from a prefab and takes them all back together, with
 * uiCurrency listing those in use.
 */
#include "ui/widgets/UICurrencyGrid.h"

#include "engine/base/Fields.h"

namespace ui {

const engine::Registered<UICurrencyGrid> registeredCurrencyGrid{"UICurrencyGrid"};

void UICurrencyGrid::Describe(engine::Fields& f) { f("UICurrencyPrefab", UICurrencyPrefab); }

UICurrency* UICurrencyGrid::CreateUICurrency() {
  if (!Factory.IsValid()) Factory = core::NodeFactory(UICurrencyPrefab->GetNode());
  engine::Node* node = Factory.Alloc(GetNode());
  node->SetLocalScale(engine::Vec3(1));
  return uiCurrency.emplace_back(node->Get<UICurrency>());
}

void UICurrencyGrid::Clear() {
  for (const auto& entry : uiCurrency) {
    // Taken out of the grid before pooling, so that it no longer counts among the grid's children.
    entry->GetNode()->SetParent(GetNode()->Parent());
    Factory.Restore(entry->GetNode());
  }
  uiCurrency.clear();
}

}  // namespace ui
