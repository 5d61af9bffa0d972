/*
 * Sets the dial image's fill without clamping it, and returns itself so that calls can be chained.
 */
#include "ui/hud/UIPressGauage.h"

#include "engine/base/Fields.h"

namespace ui {

const engine::Registered<UIPressGauage> registeredPressGauage{"UIPressGauage"};

void UIPressGauage::Describe(engine::Fields& f) { f("img_gauage", img_gauage); }

UIPressGauage* UIPressGauage::SetGauage(float gauage) {
  img_gauage->Fill = gauage;
  return this;
}

}  // namespace ui
