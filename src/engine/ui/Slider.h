#pragma once

#include "engine/ui/Rect.h"

namespace engine {

// A bar that shows a value.
class Slider final : public Component, public ILayoutPart {
 public:
  Handle<Rect> Fill;  // Shortened to the value.

  float Value() const { return value_; }
  // Clamped to 0..1; what is not a number counts as 0.
  void SetValue(float value);

  void Describe(Fields& f) override;
  void Arrange() override { SetValue(value_); }

 private:
  float value_ = 0;
};

}  // namespace engine
