#pragma once

#include <vector>

#include "engine/base/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace ui {

class UISpeechBubble;

// Places the lines that are up among its children each frame, over their speakers and clear of each other, so that
// each reads whole. A line rises just above the lines under it that would cover its text. A new line goes under those
// of speakers who stand as high as its own or higher, its own speaker's earlier lines among them, so that a later line
// stands in front of and below an earlier one; and over those of speakers who stand lower. A line folds shut early only
// for want of room: when the bars leave it none over the lines under it, and another in front of it covers its text.
// Lines rise as those under them unfold and come near, and come down as those fold shut or move away, so that they move
// smoothly. Placing them as the canvas is laid out, at the end of the frame, keeps them steady over speakers and a
// camera that have moved since.
class UISpeechLayout final : public engine::Component, public engine::ILayoutPart {
 public:
  void Arrange() override;

 private:
  void Reorder();
  void Stack();
  void TakeNewLines();

  std::vector<engine::Lease<UISpeechBubble>> lines_;  // bottom first, as they are placed
};

}  // namespace ui
