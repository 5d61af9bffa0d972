/*
 * Steps and collects doings by index, because a step may itself push to the queue or clear it.
 */
#include "framework/DoingQueue.h"

namespace core {

void DoingQueue::Doing(float deltatime) {
  for (turn_ = 0, turns_ = entries_.size(); turn_ < turns_;) {
    // A copy, as a reference would dangle once the step grows or empties entries_.
    const Doingable entry = entries_[turn_];
    if (entry.IsInvalid() || entry.doing->IsFinished) {
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(turn_));
      // With three entries and the first finished, turns_ drops to 2 and turn_ stays 0, where the
      // second now sits.
      --turns_;
      if (!entry.IsInvalid()) entry.doing->RestoreSelf();
      continue;
    }
    ++turn_;
    if (!entry.doing->IsPaused) entry.doing->Doing(deltatime, entry.subject);
  }
}

// It also ends a pass that is under way.
void DoingQueue::Clear() {
  turns_ = 0;
  while (!entries_.empty()) {
    IDoing* doing = entries_.front().doing;
    entries_.erase(entries_.begin());
    if (doing) doing->RestoreSelf();
  }
}

}  // namespace core
