/*
 * Reads channels and their keys from an animator file and works out a track's value at a given
 * time. Channel::Read splits a track's name into node path, part and property, and ReadKeys reads
 * the values in the form that the property needs. Track::At relies on what ReadKeys enforces: at
 * least one key, and times that never go down.
 */
#include "engine/animation/Track.h"

#include <algorithm>

#include "engine/base/Fields.h"

namespace engine {
namespace {

using Property = Channel::Property;

Motion::Channels ReadValue(const FieldSource& value, Property property) {
  switch (property) {
    case Property::Position:
    case Property::Scale:
      return ToChannels(value.Get<Vec2>());
    case Property::Color:
      return ToChannels(value.Get<Color>());
    case Property::Active:
      // Active may be written as a number, where anything but 0 is on, or as a bool.
      return ToChannels(value.IsNumber() ? value.Get<float>() != 0 : value.Get<bool>());
    default:
      return ToChannels(value.Get<float>());
  }
}

}  // namespace

Channel Channel::Read(const FieldSource& track) {
  static constexpr EnumEntry kProperties[] = {{Property::Position, "Position"}, {Property::Rotation, "Rotation"},
                                              {Property::Scale, "Scale"},       {Property::Alpha, "Alpha"},
                                              {Property::Color, "Color"},       {Property::Active, "Active"}};
  const std::string_view name = track.Key();
  const size_t colon = name.rfind(':');
  // Without a colon, npos + 1 wraps round to 0 and the whole name is searched; the check below
  // refuses that case even if it matches.
  const auto known = std::ranges::find(kProperties, name.substr(colon + 1), &EnumEntry::Name);
  if (colon == std::string_view::npos || known == std::end(kProperties))
    track.Fail("a track ends in :Position, :Rotation, :Scale, :Alpha, :Color or :Active");

  // Without a '#' this is the colon, and Part stays empty. In "Body#head:Rotation" hash is 4 and
  // colon is 9, which gives "Body" and the four letters "head".
  const size_t hash = std::min(name.find('#'), colon);
  Channel channel{std::string(name.substr(0, hash)), "", static_cast<Property>(known->Value)};
  if (hash < colon) channel.Part = name.substr(hash + 1, colon - hash - 1);
  if (!channel.Part.empty() && (channel.Animates == Property::Color || channel.Animates == Property::Active))
    track.Fail("a part has only Position, Rotation, Scale and Alpha");
  return channel;
}

std::vector<Track::Key> Track::ReadKeys(const FieldSource& track, Property property) {
  if (track.Count() == 0) track.Fail("a track needs a key");
  std::vector<Key> keys;
  for (size_t i = 0; i < track.Count(); ++i) {
    const FieldSource in = track.At(i);
    if (in.Count() < 2 || in.Count() > 3) in.Fail("a key is [seconds, value] or [seconds, value, ease]");
    Key key{in.At(size_t{0}).Get<float>(), ReadValue(in.At(1), property), Ease::InOutSine};
    if (in.Count() == 3) ReadField(in.At(2), key.Into);
    // Equal times are allowed and make a jump: from that time on the later key counts.
    if (!keys.empty() && key.Time < keys.back().Time) in.Fail("keys must be in the order of their times");
    keys.push_back(key);
  }
  return keys;
}

Motion::Channels Track::At(float time, bool stepped) const {
  const auto next = std::ranges::find_if(Keys, [time](const Key& key) { return key.Time > time; });
  // Before the first key its value holds. An empty list would also end up here with nothing to
  // read, which is why ReadKeys refuses one.
  if (next == Keys.begin()) return next->Value;
  const Key& last = next[-1];
  if (next == Keys.end() || stepped) return last.Value;
  // The next key's ease shapes the way to it. Between keys at 1 and 3 seconds, a time of 1.5 is
  // 0.25 of the way. The divisor can't be 0, as next is later than time and last is not.
  return last.Value + (next->Value - last.Value) * Evaluate(next->Into, (time - last.Time) / (next->Time - last.Time));
}

}  // namespace engine
