#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace ui {

// Places the lines that are up among its children each frame, over their speakers and clear of each other, so that
// each reads whole. The newest line stands over its speaker; each earlier one rises just above the later ones that
// would cover its text, so that a speaker's later line is in front of and below the earlier. A line that a later one
// still covers, because the bars leave it no room to rise or that one stands over its speaker's head, folds shut early.
// The lines rise as later ones unfold and as they come near beside them, and come down as those fold shut or go away,
// so that they move smoothly.
class UISpeechLayout final : public engine::Component, public engine::ILayoutPart {
 public:
  void Arrange() override;
};

}  // namespace ui
