#pragma once

#include "engine/ui/Rect.h"

namespace engine {

class Label;

// Sizes its node's Rect round a label's text, as a speech bubble is.
class FitText final : public Component, public ILayoutPart {
 public:
  Handle<engine::Label> Label;
  Sides Padding;       // Added to the size of the text.
  float MinWidth = 0;  // With the padding.
  float MaxWidth = 0;  // With the padding; a wrapping label breaks its lines to keep within it. 0 for no limit.

  void Describe(Fields& f) override;
  void Measure() override;
};

}  // namespace engine
