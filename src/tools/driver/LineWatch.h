#pragma once

#include <set>

#include "engine/base/Geometry.h"

namespace ui {
class UISpeechBubble;
}  // namespace ui

namespace driver {

// Watches, frame by frame, how the speakers' lines read, and counts what keeps one from being read:
// - covered frames: the text of a line that is up is partly hidden behind another bubble drawn in front of it;
// - hidden frames: the text of a line whose speaker is in sight (any of it, from its feet to its head, on the screen
//   between the bars) is partly under the bars or past the screen's edge;
// - early folds: lines that began to fold shut before their time was up, out of all the lines opened.
// A bubble's opening and closing squash are left out of the frames, on either side: then it is on its way from or to
// nothing.
class LineWatch {
 public:
  // Once a frame.
  void Watch();
  int CoveredFrames() const { return covered_; }
  int HiddenFrames() const { return hidden_; }
  int Lines() const { return static_cast<int>(opened_.size()); }
  int EarlyFolds() const { return static_cast<int>(early_.size()); }

 private:
  std::set<int> unfolded_;  // the drawing orders of the lines that have stood at full height since they opened
  std::set<int> opened_;    // of every line seen
  std::set<int> folding_;   // of those folding now
  std::set<int> early_;     // of those that began to fold before their time
  int covered_ = 0;
  int hidden_ = 0;
};

}  // namespace driver
