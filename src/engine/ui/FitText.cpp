/*
 * Sets its node's size from the label's text during the measuring pass, before any rectangle is
 * placed.
 */
#include "engine/ui/FitText.h"

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

namespace engine {

const Registered<FitText> registeredFitText{"FitText"};

void FitText::Describe(Fields& f) {
  f("Label", Label);
  f("Padding", Padding);
  f("MinWidth", MinWidth);
  f("MaxWidth", MaxWidth);
}

void FitText::Measure() {
  Rect* rect = GetNode()->Get<Rect>();
  if (!rect || !Label) return;
  const float room = MaxWidth > 0 ? MaxWidth - Padding.Total().x : Label::kUnlimited;
  const Vec2 text = Label->PreferredSize(room);
  // A MaxWidth of 200 with 20 of padding leaves room for 180; text 250 wide is held to that, and
  // the width comes to 200.
  rect->Size = Vec2(std::min(text.x, room), text.y) + Padding.Total();
  // Applied last, so MinWidth wins over a smaller MaxWidth.
  rect->Size.x = std::max(rect->Size.x, MinWidth);
}

}  // namespace engine
