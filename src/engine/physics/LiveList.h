#pragma once

#include <vector>

#include "engine/base/PerRun.h"

namespace engine {

// The bodies or the colliders that are switched on. Joining and leaving take constant time, and the order
// depends on nothing but the order of those calls.
template <class T>
class LiveList {
 public:
  static const std::vector<T*>& All() { return PerRun<LiveList>().items_; }

  static void Join(T& item) {
    auto& items = PerRun<LiveList>().items_;
    item.liveIndex_ = items.size();
    items.push_back(&item);
  }

  static void Leave(T& item) {
    auto& items = PerRun<LiveList>().items_;
    items.back()->liveIndex_ = item.liveIndex_;
    items[item.liveIndex_] = items.back();
    items.pop_back();
  }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
