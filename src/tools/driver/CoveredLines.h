#pragma once

#include <set>

namespace driver {

// Counts the frames in which the text of a line that is up is partly hidden behind another bubble drawn in front of it.
// A bubble's opening and closing squash are left out, on either side: then it is on its way from or to nothing.
class CoveredLines {
 public:
  // Once a frame.
  void Watch();
  int Frames() const { return frames_; }

 private:
  std::set<int> unfolded_;  // the drawing orders of the lines that have stood at full height since they opened
  int frames_ = 0;
};

}  // namespace driver
