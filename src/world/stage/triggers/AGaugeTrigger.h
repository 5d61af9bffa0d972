#pragma once

#include "world/stage/triggers/ATrigger.h"

namespace ui {
class UIPressGauage;
}  // namespace ui

namespace actor {

// A trigger that shows its gauge on the HUD while it is pressed: a press pad or a chest.
class AGaugeTrigger : public ATrigger {
 public:
  void OnPush(bool push) override;
  void OnSetGauage(float gauage) override;

 private:
  engine::Handle<ui::UIPressGauage> UI;
};

}  // namespace actor
