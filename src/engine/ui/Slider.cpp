/*
 * Copies its value to the Reach of Fill, in SetValue and again whenever Arrange runs.
 */
#include "engine/ui/Slider.h"

#include "engine/base/Fields.h"

namespace engine {

const Registered<Slider> registeredSlider{"Slider"};

void Slider::Describe(Fields& f) {
  f("Value", value_);
  f("Fill", Fill);
}

void Slider::SetValue(float value) {
  value_ = value > 0 ? std::min(value, 1.0f) : 0;
  if (Fill) Fill->Reach = value_;
}

}  // namespace engine
