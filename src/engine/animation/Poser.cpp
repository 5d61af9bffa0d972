/*
 * Poses an animator's nodes through one Binding for each channel of the graph, so that a track's
 * ChannelIndex leads straight to its target. Show writes just the given tracks once things are
 * settled; until then Settle goes over all targets, fades from the values kept by FadeOver and
 * brings channels without a track back to neutral. FadeOver clears settled_, and Settle sets it
 * after a seen pass with no fade left.
 */
#include "engine/animation/Poser.h"

#include <set>

#include "engine/animation/AnimatorGraph.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Node.h"

namespace engine {

Poser::Sight Poser::Sight::Now() {
  constexpr float kMargin = 5;  // more than any figure or effect reaches from its node
  const Camera* camera = Camera::Main();
  if (!camera) return {};
  // Reach is measured from the centre to each side: with a Size of 5, nodes less than 10 units
  // above or below it count as seen.
  return {Vec2(camera->GetNode()->Position()), Vec2(kCanvasWidth / kCanvasHeight, 1) * camera->Size + kMargin};
}

Poser::Poser(const AnimatorGraph& graph, Node& root) : root_(root) {
  std::set<std::string_view> reported;
  targets_.reserve(graph.Channels.size());
  for (const Channel& channel : graph.Channels) {
    const Binding binding(channel, channel.NodePath == "." ? &root : root.Find(channel.NodePath));
    // Several channels may name the same missing node, which is reported once.
    if (!binding.IsSound() && reported.insert(channel.NodePath).second)
      Log::Error("{}: a track of \"{}\" finds nothing to animate under {}", graph.File, channel.NodePath, root.Path());
    switchesNodes_ |= binding.IsStepped();
    targets_.push_back({binding});
  }
}

bool Poser::IsIn(const Sight& sight) const {
  if (!sight.Centre) return true;
  const Vec2 away = root_.World().Origin - *sight.Centre;
  return (std::abs(away.x) < sight.Reach.x && std::abs(away.y) < sight.Reach.y) || root_.GetInParents<Overlay>();
}

void Poser::FadeOver(float seconds) {
  fadeSeconds_ = fadeLeft_ = seconds;
  settled_ = false;
  // The values shown now may be halfway through an earlier fade, so a new fade starts without a
  // jump.
  for (Target& target : targets_) target.FadingFrom = target.Bound.Shown();
}

void Poser::Show(const std::vector<Track>& tracks, float time, bool seen) {
  if (!seen && !switchesNodes_) return;
  if (!seen || !settled_) return Settle(tracks, time, seen);
  for (const Track& track : tracks)
    if (Binding& bound = targets_[track.ChannelIndex].Bound; bound.HasEffect())
      bound.Show(track.At(time, bound.IsStepped()));
}

void Poser::Settle(const std::vector<Track>& tracks, float time, bool seen) {
  // The share of the old pose, from 1 down to 0. With 0.1 of 0.4 seconds left it is 0.25, so going
  // from 2 to 10 shows 8. A fade of 0 seconds never reaches the division.
  const float old = fadeLeft_ > 0 ? fadeLeft_ / fadeSeconds_ : 0;
  // An unseen pass leaves this false, so the first seen one goes through all targets and catches
  // up.
  settled_ = seen && old == 0;
  for (Target& target : targets_) target.Driver = nullptr;
  for (const Track& track : tracks) targets_[track.ChannelIndex].Driver = &track;
  for (auto& [bound, from, driver] : targets_) {
    const bool stepped = bound.IsStepped();
    if ((!seen && !stepped) || !bound.HasEffect()) continue;
    // On and off can't be blended, so a stepped channel takes its new value at once.
    const Binding::Value value = driver ? driver->At(time, stepped) : bound.Neutral();
    bound.Show(stepped ? value : value + (from - value) * old);
  }
}

}  // namespace engine
