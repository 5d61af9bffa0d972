#pragma once

#include <string>
#include <vector>

#include "engine/tasks/Motion.h"

namespace engine {

class FieldSource;

// What a track animates: "Body#head:Rotation".
struct Channel {
  enum class Property { Position, Rotation, Scale, Alpha, Color, Active };

  // From the key of a track. Throws a ContentError.
  static Channel Read(const FieldSource& track);
  bool operator==(const Channel&) const = default;

  std::string NodePath;  // from the animator's node, which is "."
  std::string Part;      // of that node's figure; empty for the node itself
  Property Animates;
};

// The keys of one channel in one state.
struct Track {
  struct Key {
    float Time;
    Motion::Channels Value;
    Ease Into;
  };

  static std::vector<Key> ReadKeys(const FieldSource& track, Channel::Property property);
  // The first and last keys hold before and after their times.
  Motion::Channels At(float time, bool stepped) const;

  size_t ChannelIndex;
  std::vector<Key> Keys;
};

}  // namespace engine
