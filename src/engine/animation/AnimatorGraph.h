#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/NameHash.h"
#include "engine/animation/Track.h"

namespace engine {

// An animator file, read once and shared by every animator that plays it. Names have become indices.
struct AnimatorGraph {
  struct Parameter {
    NameHash Name;
    bool IsTrigger;
    float Default;  // ints, bools and triggers are kept as floats too
  };

  struct Condition {
    enum class Test { Above, Below, Equal, Unequal };
    size_t Parameter;
    Test Is;
    float Than;
  };

  struct Transition {
    size_t To;
    std::vector<Condition> When;
    bool HasTrigger = false;
  };

  struct Event {
    float Time;
    std::string Message;
  };

  struct State {
    NameHash Name;
    float Length = 0;
    bool Loop = false;
    std::optional<size_t> Next;
    std::optional<size_t> SpeedParameter;
    std::vector<Transition> Transitions;  // those from any state that apply here, then its own
    std::vector<Event> Events;
    std::vector<Track> Tracks;
  };

  // Throws a ContentError that names the file and the place.
  static const AnimatorGraph& Load(const std::string& path);

  std::optional<size_t> FindParameter(NameHash name) const;

  std::string File;  // for messages
  std::vector<Parameter> Parameters;
  std::vector<State> States;
  size_t Default = 0;
  std::vector<Channel> Channels;  // all that any state animates
};

}  // namespace engine
