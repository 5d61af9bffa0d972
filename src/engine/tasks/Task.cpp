/*
 * Runs suspended coroutines from the frame loop. Awaiting a Wait files the coroutine with its
 * owner, and Step then polls each entry to keep, resume or destroy it. A Task and its promise
 * point at each other, and whichever is destroyed first clears the other's pointer.
 */
#include "engine/tasks/Task.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

struct Suspended {
  std::coroutine_handle<> Coroutine;
  Owner Whose;
  // Not owned; it has to outlive the suspension, as a temporary in the co_await expression does.
  Wait* For;
  uint64_t SinceFrame;
};

// A task suspends before the one that awaits it, and the order is kept, so a whole chain unwinds in one frame.
struct Scheduler {
  std::vector<Suspended> Waiting;
  std::vector<Suspended> Stepping;
};

void Report(const std::exception_ptr& error) {
  Log::Guard([&] { std::rethrow_exception(error); });
}

}  // namespace

void Wait::Suspend(std::coroutine_handle<> task, Owner owner) {
  PerRun<Scheduler>().Waiting.push_back({task, owner, this, Time::Frame()});
}

// Runs both when the coroutine completes and when it is destroyed at a wait; `finished_` tells the
// two apart for the awaiting task.
Task::promise_type::~promise_type() {
  if (!task_) return;
  task_->running_ = nullptr;
  task_->abandoned_ = !finished_;
}

void Task::promise_type::unhandled_exception() {
  finished_ = true;
  if (task_)
    task_->error_ = std::current_exception();
  else
    Report(std::current_exception());
}

Task::Task(Task&& other) noexcept
    : running_(std::exchange(other.running_, nullptr)),
      abandoned_(other.abandoned_),
      error_(std::exchange(other.error_, nullptr)) {
  if (running_) running_->task_ = this;
}

Task::~Task() {
  if (running_) running_->task_ = nullptr;
  if (error_) Report(error_);
}

void Task::await_resume() {
  // Cleared while thrown, or the destructor would report it again.
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

Wait::Answer Seconds::Poll() {
  left_ -= Time::Delta();
  // Sixty sixtieths do not quite add up to one.
  return left_ > 0.0001f ? Answer::NotYet : Answer::GoOn;
}

void Tasks::Step() {
  Scheduler& scheduler = PerRun<Scheduler>();
  // Resumed tasks may add to Waiting, which must not grow while it is being walked.
  scheduler.Stepping.swap(scheduler.Waiting);
  for (const Suspended& task : scheduler.Stepping) {
    // Stands if the owner is gone or Poll throws, so the coroutine is destroyed.
    auto answer = Wait::Answer::GiveUp;
    if (task.Whose.IsAlive())
      Log::Guard([&] { answer = task.SinceFrame == Time::Frame() ? Wait::Answer::NotYet : task.For->Poll(); });
    if (answer == Wait::Answer::NotYet)
      scheduler.Waiting.push_back(task);
    else if (answer == Wait::Answer::GoOn)
      task.Coroutine.resume();
    else
      task.Coroutine.destroy();
  }
  scheduler.Stepping.clear();
}

void Tasks::EndAll() {
  for (const Suspended& task : std::exchange(PerRun<Scheduler>().Waiting, {})) task.Coroutine.destroy();
}

size_t Tasks::Count() { return PerRun<Scheduler>().Waiting.size(); }

}  // namespace engine
