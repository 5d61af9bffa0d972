#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/UIObject.h"

namespace ui {

// The dial that fills while the hero stands on a pad or at a chest.
class UIPressGauage : public core::UIHUD {
 public:
  engine::Handle<engine::Image> img_gauage;

  // From 0 to 1.
  UIPressGauage* SetGauage(float gauage);

  void Describe(engine::Fields& f) override;
};

}  // namespace ui
