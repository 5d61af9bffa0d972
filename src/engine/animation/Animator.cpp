/*
 * Moves the enabled animators on once a frame, from a list kept per run. For each one with a
 * poser, Step takes a transition if one holds, advances the time, sends the events it passed and
 * may go on to the next state; Pose then shows the result. The graph is shared and only read here,
 * while values, state and time belong to the animator. Listeners can disable or restart an
 * animator in the middle of this, which entries_ and the holes in the list make noticeable.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Poser.h"
#include "engine/base/Content.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<Animator> registered{"Animator"};

// In the order they were enabled. Leaving makes a hole, which the next pass closes.
struct LiveAnimators : std::vector<Animator*> {};

bool Holds(const AnimatorGraph::Condition& condition, float value) {
  using Test = AnimatorGraph::Condition::Test;
  if (condition.Is == Test::Above) return value > condition.Than;
  if (condition.Is == Test::Below) return value < condition.Than;
  // Unequal makes the right side false, which flips the result: 1 against 1 gives true == false,
  // so it does not hold.
  return (value == condition.Than) == (condition.Is == Test::Equal);
}

}  // namespace

void Animator::GraphFile::ReadField(const FieldSource& in) {
  try {
    Loaded = &AnimatorGraph::Load(in.Get<std::string>());
  } catch (const ContentError& error) {
    in.Fail(error.what());
  }
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& f) {
  f("Graph", Graph);
  f("Unscaled", Unscaled);
}

bool Animator::HasParameter(NameHash name) const { return Graph.Loaded && Graph.Loaded->FindParameter(name); }

void Animator::SetFloat(NameHash name, float value) {
  if (!Graph.Loaded) return;
  if (const auto index = Graph.Loaded->FindParameter(name)) Values()[*index] = value;
}

NameHash Animator::CurrentState() const { return poser_ ? Graph.Loaded->States[state_].Name : NameHash(); }

float Animator::NormalizedTime() const {
  if (!poser_) return 0;
  const float length = Graph.Loaded->States[state_].Length;
  // A state without length counts as finished.
  return length > 0 ? time_ / length : 1;
}

void Animator::Rebind() {
  // Values() fills in the defaults again at its next call.
  values_.clear();
  if (poser_) Restart();
}

void Animator::OnEnable() {
  auto& live = PerRun<LiveAnimators>();
  liveIndex_ = live.size();
  live.push_back(this);
  if (!Graph.Loaded) return;
  if (!poser_) poser_ = std::make_unique<Poser>(*Graph.Loaded, *GetNode());
  Restart();
}

void Animator::OnDisable() {
  // Erasing here would shift the entries that StepAll may be walking over.
  PerRun<LiveAnimators>()[liveIndex_] = nullptr;
  // Tells a Step or SendEvents still running on this animator that its state is over.
  ++entries_;
  for (size_t i = 0; i < values_.size(); ++i)
    if (Graph.Loaded->Parameters[i].IsTrigger) values_[i] = 0;
}

void Animator::StepAll() {
  auto& live = PerRun<LiveAnimators>();
  std::erase(live, nullptr);
  // Animators enabled during the pass are appended beyond count and wait for the next frame;
  // OnEnable has already posed them. Indexing survives the reallocation that such an append can
  // cause.
  const size_t count = live.size();
  for (size_t i = 0; i < count; ++i) live[i]->liveIndex_ = i;
  const Poser::Sight sight = Poser::Sight::Now();
  for (size_t i = 0; i < count; ++i) {
    if (live[i] && live[i]->poser_) Log::Guard([&] { live[i]->Step(); });
    // Checked again, since Step may have led to this animator being disabled.
    if (live[i] && live[i]->poser_) live[i]->Pose(live[i]->poser_->IsIn(sight));
  }
}

// Parameters can be set before the node has ever been active, so they are not made by a callback.
std::vector<float>& Animator::Values() {
  if (values_.empty())
    for (const auto& parameter : Graph.Loaded->Parameters) values_.push_back(parameter.Default);
  return values_;
}

void Animator::Restart() {
  Enter(Graph.Loaded->Default);
  // Overrides the fade that Enter has just set, so the default state does not blend in.
  poser_->FadeOver(0);
  Pose(true);
}

void Animator::Enter(size_t state) {
  constexpr float kLongestFade = 0.08f;
  state_ = state;
  time_ = 0;
  ++entries_;
  // A quarter of the state, capped: 0.2 s fades over 0.05 s, and 1 s over 0.08 s.
  poser_->FadeOver(std::min(kLongestFade, Graph.Loaded->States[state].Length / 4));
}

void Animator::TakeTransition() {
  std::vector<float>& values = Values();
  const auto holds = [&](const auto& condition) { return Holds(condition, values[condition.Parameter]); };
  // The first transition that holds wins, so their order matters. Only its own triggers are used
  // up.
  for (const auto& transition : Graph.Loaded->States[state_].Transitions) {
    if (!std::ranges::all_of(transition.When, holds)) continue;
    for (const auto& condition : transition.When)
      if (Graph.Loaded->Parameters[condition.Parameter].IsTrigger) values[condition.Parameter] = 0;
    return Enter(transition.To);
  }
}

void Animator::Step() {
  TakeTransition();
  const AnimatorGraph::State& state = Graph.Loaded->States[state_];
  const float seconds = Unscaled ? Time::UnscaledDelta() : Time::Delta();
  // TakeTransition has called Values(), so values_ is filled by now.
  const float speed = state.SpeedParameter ? values_[*state.SpeedParameter] : 1;
  poser_->Pass(seconds);
  // At zero or negative speed the time stands still, but the fade has already moved on.
  if (!(seconds * speed > 0)) return;

  const uint32_t entry = entries_;
  const float before = time_;
  time_ += seconds * speed;
  SendEvents(before, time_);
  // Enter resets the time, so any overshoot past Length is dropped.
  if (entry == entries_ && state.Next && !state.Loop && time_ >= state.Length) Enter(*state.Next);
}

// A listener may switch the animator off or start it over; the old state then has no more to say.
void Animator::SendEvents(float from, float to) {
  const AnimatorGraph::State& state = Graph.Loaded->States[state_];
  const uint32_t entry = entries_;
  // Counts how often the event has come up by a given time. In a 1 s loop with an event at 0.25,
  // going from 0.9 to 1.3 raises the count from 1 to 2, so it is sent. Time 0 counts as none,
  // which lets an event at 0 fire on the first step. A step that spans several loops still sends
  // it once.
  const auto timesBy = [&](float time, float at) {
    if (time <= 0 || time < at) return 0.0f;
    return state.Loop && state.Length > 0 ? std::floor((time - at) / state.Length) + 1 : 1;
  };
  for (const auto& event : state.Events)
    if (entry == entries_ && timesBy(to, event.Time) > timesBy(from, event.Time)) GetNode()->Send(event.Message);
}

void Animator::Pose(bool seen) {
  const AnimatorGraph::State& state = Graph.Loaded->States[state_];
  poser_->Show(state.Tracks,
               state.Loop && state.Length > 0 ? std::fmod(time_, state.Length) : std::min(time_, state.Length), seen);
}

}  // namespace engine
