#include "engine/tasks/Timeline.h"

#include <algorithm>

namespace engine {
namespace {

// Frame times add up to a hair less than the length they are meant to fill.
constexpr float kSlack = 0.0001f;

}  // namespace

void Timeline::Start(Owner owner) {
  owner_ = owner;
  length_ = lastStart_ = time_ = 0;
  active_ = true;
}

void Timeline::Clear() {
  active_ = false;
  steps_.clear();
  Settings = {};
}

void Timeline::Add(Motion motion, bool joined) {
  if (!joined) lastStart_ = length_;
  length_ = std::max(length_, lastStart_ + motion.Duration());
  steps_.push_back({lastStart_, std::move(motion), nullptr});
}

void Timeline::AddInterval(float seconds) {
  lastStart_ = length_;
  if (seconds > 0) length_ += seconds;
}

void Timeline::AddCall(std::function<void()> call) {
  lastStart_ = length_;
  steps_.push_back({lastStart_, std::nullopt, std::move(call)});
}

void Timeline::Advance(float seconds) {
  if (Settings.Delay > 0) {
    Settings.Delay -= seconds;
    if (Settings.Delay > 0) return;
    seconds = -Settings.Delay;
  }
  time_ += seconds;
  if (time_ >= length_ - kSlack) {
    if (Settings.Loops == 0 || Settings.Loops == 1) return Complete();
    GoTo(length_);
    if (Settings.Loops > 1) --Settings.Loops;
    for (Step& step : steps_) step.Done = false;
    if (length_ <= 0) return;
    time_ = std::fmod(std::max(time_ - length_, 0.0f), length_);
  }
  GoTo(Evaluate(Settings.Curve, time_ / length_) * length_);
}

void Timeline::Complete() {
  GoTo(length_);
  if (!IsActive()) return;
  active_ = false;
  if (Settings.OnComplete) Settings.OnComplete();
}

// By index, and asking each time whether to go on: a call may add steps or end the sequence.
void Timeline::GoTo(float time) {
  for (size_t i = 0; i < steps_.size() && IsActive() && steps_[i].Start <= time; ++i) {
    Step& step = steps_[i];
    if (step.Done) continue;
    step.Done = !step.Moves || time >= step.Start + step.Moves->Duration();
    if (step.Moves)
      step.Moves->Apply(step.Done ? 1 : (time - step.Start) / step.Moves->Duration());
    else if (const auto call = step.Calls)
      call();
  }
}

}  // namespace engine
