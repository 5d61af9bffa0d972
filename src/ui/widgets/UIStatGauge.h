#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "framework/ui/UIObject.h"

namespace engine {
class Slider;
}  // namespace engine

namespace ui {

class UIIcon;

// A stat of one costume against that of the costume worn: a bar that goes on in green, or falls short in red.
class UIStatGauge : public core::UIObject {
 public:
  engine::Color Default = {1, 1, 1, 1};            // what both have
  engine::Color Up = {0, 1, 0, 1};                 // what would be gained
  engine::Color Down = {1, 0, 0, 1};               // what would be lost
  engine::Handle<engine::Slider> slider_backward;  // the greater of the two values
  engine::Handle<engine::Slider> slider_forward;   // the lesser
  engine::Handle<ui::UIIcon> UIIcon;

  UIStatGauge* SetIcon(std::string_view path);
  // `min` and `max` are the values at the bar's ends.
  UIStatGauge* SetGauge(int select, int equip, int min, int max);

  void Describe(engine::Fields& f) override;
};

}  // namespace ui
