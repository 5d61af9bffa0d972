#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Handle.h"

namespace engine {

// A stored function with an owner: `{this, [this] { ... }}`. Calling it does nothing when it is empty or
// its owner has gone. A lambda that captures at most two pointers is stored without allocating.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Owner owner, std::function<void(Args...)> function) : owner_(owner), function_(std::move(function)) {}

  explicit operator bool() const { return function_ && owner_.IsAlive(); }
  bool IsOwnedBy(const Object* object) const { return owner_.Is(object); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto function = function_;  // the call may replace this very callback
    function(args...);
  }

  // Empties the callback, then calls what it held.
  void CallOnce(Args... args) { std::exchange(*this, {})(args...); }

 private:
  Owner owner_;
  std::function<void(Args...)> function_;
};

// Callbacks that are called together, in the order they were added. A listener may change the list.
template <class... Args>
class Event {
 public:
  void Add(Callback<Args...> listener) {
    if (raising_ == 0) std::erase_if(listeners_, [](const auto& old) { return !old; });
    listeners_.push_back(std::move(listener));
  }
  // Replaces every earlier listener.
  void Set(Callback<Args...> listener) {
    Clear();
    Add(std::move(listener));
  }
  void Remove(const Object* owner) {
    for (auto& listener : listeners_)
      if (listener.IsOwnedBy(owner)) listener = {};
  }
  void Clear() {
    for (auto& listener : listeners_) listener = {};
  }

  // Listeners added meanwhile wait for the next time.
  void operator()(Args... args) {
    struct Raising {
      int& Depth;
      ~Raising() { --Depth; }
    } raising{++raising_};
    for (size_t i = 0, count = listeners_.size(); i < count; ++i) listeners_[i](args...);
  }

 private:
  std::vector<Callback<Args...>> listeners_;
  int raising_ = 0;
};

}  // namespace engine
