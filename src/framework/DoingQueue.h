#pragma once

#include <vector>

#include "framework/DoingObject.h"
#include "framework/IController.h"

namespace core {

struct Doingable {
  engine::Handle<IController> subject;
  engine::Lease<IDoing> doing;

  bool IsInvalid() const { return !subject || !doing || !subject->IsAlloc || !doing->IsAlloc; }
};

// A controller's doings, which are always stepped in the order they were queued in.
class DoingQueue {
 public:
  void Push(const Doingable& entry) { entries_.push_back(entry); }
  // One pass: steps each doing that was queued when it began, and collects the finished ones.
  void Doing(float deltatime);
  void Clear();

  // A walk over the doings that are a T.
  template <class T>
  struct Of {
    struct End {};
    const DoingQueue& Queue;
    size_t Next = 0;
    T* Current = nullptr;

    Of begin() const { return ++Of{Queue}; }
    End end() const { return {}; }
    bool operator==(End) const { return !Current; }
    T* operator*() const { return Current; }
    Of& operator++() {
      for (Current = nullptr; !Current && Next < Queue.entries_.size();)
        Current = engine::As<T>(Queue.entries_[Next++].doing);
      return *this;
    }
  };

 private:
  std::vector<Doingable> entries_;
  size_t turn_ = 0;   // during a pass: the entry that is next
  size_t turns_ = 0;  // and the first that was queued after the pass began
};

}  // namespace core
