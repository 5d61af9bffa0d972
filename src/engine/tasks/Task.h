#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/Handle.h"

namespace engine {

// What a suspended task is waiting for. The scheduler asks once a frame, from the next frame on.
class Wait {
 public:
  enum class Answer { NotYet, GoOn, GiveUp };
  virtual Answer Poll() = 0;

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> task) {
    Suspend(task, task.promise().GetOwner());
  }

 protected:
  ~Wait() = default;

 private:
  void Suspend(std::coroutine_handle<> task, Owner owner);
};

// A coroutine on the frame loop. It runs at once up to its first wait, and goes on whether or not the Task is kept.
//
// Its owner is the object it is a member of (for a free function, the first parameter, an Object&). It ends
// silently, at a wait, once the owner is destroyed or back in its pool, and so does a task that awaits it.
// What it throws reaches the task that awaits it, or else the error log.
// Take parameters by value: a reference would dangle after the first wait.
class Task final : public Wait {
 public:
  class promise_type {
   public:
    template <class Self, class... Args>
    promise_type(const Self& self, const Args&...) : owner_(&self) {}
    promise_type(const promise_type&) = delete;
    ~promise_type();

    Task get_return_object() { return Task(*this); }
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() { finished_ = true; }
    void unhandled_exception();
    Owner GetOwner() const { return owner_; }

   private:
    friend class Task;
    Owner owner_;
    Task* task_ = nullptr;
    bool finished_ = false;
  };

  // A task that is already complete.
  Task() = default;
  Task(Task&& other) noexcept;
  ~Task();

  bool await_ready() const { return !running_ && !abandoned_; }
  void await_resume();

 private:
  explicit Task(promise_type& promise) : running_(&promise) { promise.task_ = this; }
  Answer Poll() override { return running_ ? Answer::NotYet : abandoned_ ? Answer::GiveUp : Answer::GoOn; }

  promise_type* running_ = nullptr;
  bool abandoned_ = false;
  std::exception_ptr error_;
};

// Waits that long in scaled time, and at least until the next frame.
class Seconds final : public Wait {
 public:
  explicit Seconds(float seconds) : left_(seconds) {}
  bool await_ready() const { return false; }
  void await_resume() const {}

 private:
  Answer Poll() override;
  float left_;
};

inline Seconds NextFrame() { return Seconds(0); }

// Goes on as soon as the condition holds, without waiting when it already does.
template <class Condition>
class Until final : public Wait {
 public:
  explicit Until(Condition condition) : condition_(std::move(condition)) {}
  bool await_ready() { return static_cast<bool>(condition_()); }
  void await_resume() const {}

 private:
  Answer Poll() override { return condition_() ? Answer::GoOn : Answer::NotYet; }
  Condition condition_;
};

template <class Condition>
auto While(Condition condition) {
  return Until([condition] { return !condition(); });
}

// The scheduler's side.
class Tasks {
 public:
  static void Step();
  static void EndAll();
  static size_t Count();
};

}  // namespace engine
