/*
 * Turns an animator file into an AnimatorGraph, in which states, parameters and channels refer to
 * each other by index. ReadGraph keeps a strict order: parameters, state names, Any transitions,
 * then the states themselves, because each lookup searches what has been stored so far. A state's
 * own transitions come after the copies of the Any transitions that it gets. Whatever is unknown
 * or malformed ends in Fail, and the code after such a check counts on Fail not returning.
 */
#include "engine/animation/GraphReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

using Graph = AnimatorGraph;
using Test = Graph::Condition::Test;

// Compares each member's key with the list, so that a misspelt field is an error and isn't
// silently passed over.
void AllowOnly(const FieldSource& object, std::initializer_list<std::string_view> keys) {
  for (size_t i = 0; i < object.MemberCount(); ++i)
    if (const FieldSource member = object.Member(i); !std::ranges::count(keys, member.Key()))
      member.Fail("unknown field");
}

// Visits the elements of the list, or the members of the object, that `owner` may have under `key`.
template <class Visit>
void ForEach(const FieldSource& owner, std::string_view key, Visit visit) {
  const auto all = owner.Find(key);
  // A missing key visits nothing, which makes the lists read through here optional.
  if (!all) return;
  const size_t count = all->IsList() ? all->Count() : all->MemberCount();
  for (size_t i = 0; i < count; ++i) visit(all->IsList() ? all->At(i) : all->Member(i));
}

// Finds a state by the hash of its name and returns its index, so all states have to be in the
// graph before the first call.
size_t StateNamed(const Graph& graph, const FieldSource& in) {
  const auto name = in.Get<std::string>();
  const auto found = std::ranges::find(graph.States, NameHash(name), &Graph::State::Name);
  if (found == graph.States.end()) in.Fail(fmt::format("there is no state \"{}\"", name));
  return static_cast<size_t>(found - graph.States.begin());
}

size_t ParameterNamed(const Graph& graph, std::string_view name, const FieldSource& in) {
  const auto found = graph.FindParameter(NameHash(name));
  if (!found) in.Fail(fmt::format("there is no parameter \"{}\"", name));
  return *found;
}

// "Open", "!Open" or "MoveSpeed > 0".
Graph::Condition ReadCondition(const Graph& graph, const FieldSource& in) {
  // Words are split at spaces only: "MoveSpeed>0" is one word, so it is looked up as a parameter
  // of that whole name.
  std::istringstream words(in.Get<std::string>());
  std::string name, sign;
  words >> name >> sign;
  if (sign.empty()) {
    const bool negated = name.starts_with('!');
    // A lone name tests against 0, which works for bools because they are stored as 0 or 1. For
    // "!Open", negated counts as 1 in substr, which drops the mark and leaves "Open" with the test
    // Equal to 0.
    return {ParameterNamed(graph, name.substr(negated), in), negated ? Test::Equal : Test::Unequal, 0};
  }
  float than = 0;
  if (!(words >> than) || (sign != ">" && sign != "<" && sign != "=="))
    in.Fail("a condition is a name, !name, or a name, one of < > == and a number");
  return {ParameterNamed(graph, name, in), sign == ">" ? Test::Above : sign == "<" ? Test::Below : Test::Equal, than};
}

Graph::Transition ReadTransition(const Graph& graph, const FieldSource& in) {
  // Except is let through for ReadAnyTransition, which reads it from the same object.
  AllowOnly(in, {"To", "When", "Except"});
  Graph::Transition transition{StateNamed(graph, in.At("To")), {}};
  ForEach(in, "When", [&](const FieldSource& condition) {
    transition.When.push_back(ReadCondition(graph, condition));
    // One trigger among the conditions is enough to mark the whole transition.
    transition.HasTrigger |= graph.Parameters[transition.When.back().Parameter].IsTrigger;
  });
  return transition;
}

void ReadAnyTransition(Graph& graph, const FieldSource& in) {
  const Graph::Transition transition = ReadTransition(graph, in);
  std::vector<size_t> excepted;
  ForEach(in, "Except", [&](const FieldSource& state) { excepted.push_back(StateNamed(graph, state)); });
  // A condition that stays true would start its own state over in every frame.
  if (!transition.HasTrigger) excepted.push_back(transition.To);
  // Each state that isn't excepted gets its own copy. With the states Idle, Run and Die, a
  // transition to Die on a bool goes to Idle and Run, while one on a trigger goes to Die as well.
  for (size_t i = 0; i < graph.States.size(); ++i)
    if (!std::ranges::count(excepted, i)) graph.States[i].Transitions.push_back(transition);
}

Track ReadTrack(Graph& graph, const FieldSource& in) {
  const Channel channel = Channel::Read(in);
  // When nothing is found, the index equals the size, which is just where push_back then puts the
  // new channel. Equal channels of different states thus share one index.
  const auto index = static_cast<size_t>(std::ranges::find(graph.Channels, channel) - graph.Channels.begin());
  if (index == graph.Channels.size()) graph.Channels.push_back(channel);
  return {index, Track::ReadKeys(in, channel.Animates)};
}

void ReadState(Graph& graph, Graph::State& state, const FieldSource& in) {
  AllowOnly(in, {"Length", "Loop", "Next", "Speed", "Transitions", "Events", "Tracks"});
  if (const auto length = in.Find("Length")) length->Read(state.Length);
  if (const auto loop = in.Find("Loop")) loop->Read(state.Loop);
  // Length has to be read before the events, whose times are checked against it.
  if (state.Length < 0) in.Fail("its Length is negative");
  if (const auto next = in.Find("Next")) state.Next = StateNamed(graph, *next);
  if (const auto speed = in.Find("Speed"))
    state.SpeedParameter = ParameterNamed(graph, speed->Get<std::string>(), *speed);
  ForEach(in, "Transitions",
          [&](const FieldSource& item) { state.Transitions.push_back(ReadTransition(graph, item)); });
  ForEach(in, "Events", [&](const FieldSource& event) {
    if (event.Count() != 2) event.Fail("an event is [seconds, message]");
    state.Events.push_back({event.At(size_t{0}).Get<float>(), event.At(1).Get<std::string>()});
    // An event exactly at Length is still accepted.
    if (state.Events.back().Time > state.Length) event.Fail("it comes after the state's end");
  });
  ForEach(in, "Tracks", [&](const FieldSource& track) { state.Tracks.push_back(ReadTrack(graph, track)); });
}

}  // namespace

AnimatorGraph ReadGraph(const FieldSource& file) {
  AllowOnly(file, {"Extends", "Triggers", "Floats", "Ints", "Bools", "Default", "Any", "States"});
  Graph graph;
  auto& parameters = graph.Parameters;
  ForEach(file, "Triggers", [&](const FieldSource& in) {
    // Triggers are listed by name alone and start at 0, while the other kinds are members with a
    // starting value.
    parameters.push_back({NameHash(in.Get<std::string>()), true, 0});
  });
  for (const auto kind : {"Floats", "Ints"})
    ForEach(file, kind, [&](const FieldSource& in) {
      // Ints are kept as floats too, so that a condition has one kind of number to compare.
      parameters.push_back({NameHash(in.Key()), false, in.Get<float>()});
    });
  ForEach(file, "Bools", [&](const FieldSource& in) {
    parameters.push_back({NameHash(in.Key()), false, static_cast<float>(in.Get<bool>())});
  });

  // States name each other, so all are known before any is read.
  ForEach(file, "States", [&](const FieldSource& in) { graph.States.emplace_back().Name = NameHash(in.Key()); });
  graph.Default = StateNamed(graph, file.At("Default"));
  // Reading these before the states puts them in front of each state's own transitions.
  ForEach(file, "Any", [&](const FieldSource& in) { ReadAnyTransition(graph, in); });
  size_t index = 0;
  // The index matches each member to the state made for it above, which needs both passes to visit
  // the members in the same order.
  ForEach(file, "States", [&](const FieldSource& in) { ReadState(graph, graph.States[index++], in); });
  return graph;
}

}  // namespace engine
