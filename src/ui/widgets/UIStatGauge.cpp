/*
 * Shows two values on one scale with two sliders, the greater value on one and the lesser on the
 * other, so that the difference is the stretch between their ends.
 */
#include "ui/widgets/UIStatGauge.h"

#include "engine/base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/Math.h"
#include "ui/widgets/UIIcon.h"

namespace ui {

using core::Math;

const engine::Registered<UIStatGauge> registered{"UIStatGauge"};

void UIStatGauge::Describe(engine::Fields& f) {
  f("Default", Default);
  f("Up", Up);
  f("Down", Down);
  f("slider_backward", slider_backward);
  f("slider_forward", slider_forward);
  f("UIIcon", UIIcon);
}

UIStatGauge* UIStatGauge::SetIcon(std::string_view path) {
  UIIcon->SetIcon(path);
  return this;
}

UIStatGauge* UIStatGauge::SetGauge(int select, int equip, int min, int max) {
  const auto show = [min, max](engine::Slider& slider, int value, engine::Color color) {
    slider.SetValue(Math::Ratio(Math::Subtract(value, min), Math::Subtract(max, min)));
    // A fill without an Image keeps its colour, but its slider still moves.
    if (auto* fill = slider.Fill->GetNode()->Get<engine::Image>()) fill->Color = color;
  };
  // With select 30 and equip 50, this slider takes 50 in Down and the other 30 in Default.
  show(*slider_backward, Math::Max(select, equip), select > equip ? Up : select < equip ? Down : Default);
  show(*slider_forward, Math::Min(select, equip), Default);
  return this;
}

}  // namespace ui
