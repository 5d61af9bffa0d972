#pragma once

#include <optional>
#include <vector>

#include "engine/tasks/Tween.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIObject.h"

namespace ui {

// The red edge of the screen, which is all that tells how the hero's health stands.
class UIDamaged : public core::UIHUD {
 public:
  struct Step {
    engine::Handle<engine::Image> Health;   // Shows for as long as the health is in this step.
    engine::Handle<engine::Image> Damaged;  // Shows for a second after a hit.
    void Describe(engine::Fields& f);
  };

  std::vector<Step> Steps;  // Four, from the healthiest down.
  Step Now;
  engine::Tween SeqDamaged;

  UIDamaged* SetHealth(int hp, int maxhp);
  UIDamaged* SetDamaged();

  void Describe(engine::Fields& f) override;
  void OnCreate() override { SetStep(0); }

 private:
  void SetStep(size_t step);

  std::optional<size_t> step_;
};

}  // namespace ui
