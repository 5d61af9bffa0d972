#include "engine/physics/OverlapFinder.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/LiveList.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Solid colliders that press on each other are held up to this far apart.
constexpr float kSkin = 0.025f;

bool Accepts(const Collider& collider, const std::string& tag) {
  return collider.OnlyTag.empty() || collider.OnlyTag == tag;
}

bool IsDynamic(const Body* body) { return body && body->Kind == BodyKind::Dynamic; }

Shape Swept(const Shape& shape, Vec2 flight) {
  return flight == Vec2(0) ? shape : Shape::Segment(shape.Points[0] - flight, shape.Points[0], shape.Radius);
}

}  // namespace

void OverlapFinder::Find(std::vector<Overlap>& found) {
  for (Group& group : groups_) {
    group.Entries.clear();
    group.Widest = 0;
    group.Sorted = false;
  }
  for (Collider* collider : LiveList<Collider>::All()) Add(*collider);

  found.clear();
  for (const Group& home : groups_) {
    // A copy, because a search may sort this very group.
    seekers_.clear();
    std::ranges::copy_if(home.Entries, std::back_inserter(seekers_),
                         [](const Entry& entry) { return entry.Is->IsTrigger || entry.HearsCollisions; });
    for (Group& group : groups_) {
      if (group.Entries.empty() || !(Layers::Meets(home.Layer) >> group.Layer & 1)) continue;
      for (const Entry& seeker : seekers_)
        if (Accepts(*seeker.Is, group.Tag)) Search(seeker, home, group, found);
    }
  }
  std::ranges::sort(found, {}, &Overlap::Key);
}

void OverlapFinder::Add(Collider& collider) {
  const auto shapes = collider.Shapes();
  if (shapes.empty()) return;
  const ComponentHooks& hears = collider.GetListener().Hears;
  Entry entry{collider.GetBounds(),
              &collider,
              collider.GetBody(),
              Vec2(0),
              hears.TriggerEnter || hears.TriggerStay || hears.TriggerExit,
              hears.CollisionEnter};
  if (!collider.IsTrigger) entry.Around = entry.Around.Grown(kSkin);
  if (entry.Carrier && shapes[0].Count == 1 && Length(entry.Carrier->Flight()) > shapes[0].Radius) {
    entry.Flight = entry.Carrier->Flight();
    entry.Around.Include(entry.Around.Moved(-entry.Flight));
  }
  const float width = entry.Around.Max.x - entry.Around.Min.x;
  if (!std::isfinite(width)) return;

  const Node& node = *collider.GetNode();
  auto group =
      std::ranges::find_if(groups_, [&](const Group& g) { return g.Layer == node.Layer && g.Tag == node.Tag; });
  if (group == groups_.end()) group = groups_.insert(group, {node.Layer, node.Tag});
  group->Entries.push_back(entry);
  group->Widest = std::max(group->Widest, width);
}

void OverlapFinder::Search(const Entry& seeker, const Group& home, Group& group, std::vector<Overlap>& found) {
  const auto left = [](const Entry& entry) { return entry.Around.Min.x; };
  if (!std::exchange(group.Sorted, true)) std::ranges::sort(group.Entries, {}, left);

  auto other = std::ranges::lower_bound(group.Entries, left(seeker) - group.Widest, {}, left);
  for (; other != group.Entries.end() && left(*other) <= seeker.Around.Max.x; ++other) {
    if (!seeker.Around.Overlaps(other->Around) || !IsFoundBy(seeker, *other)) continue;
    if (!Accepts(*other->Is, home.Tag) || !Touch(seeker, *other)) continue;
    Collider *first = seeker.Is, *second = other->Is;
    if (first->Spell() > second->Spell()) std::swap(first, second);
    found.push_back({Overlap::KeyOf(*first, *second), first, second, seeker.Is->IsTrigger});
  }
}

// Of two that would find each other, only the older does.
bool OverlapFinder::IsFoundBy(const Entry& seeker, const Entry& other) {
  if (seeker.Carrier && seeker.Carrier == other.Carrier) return false;
  const bool older = seeker.Is->Spell() < other.Is->Spell();
  if (seeker.Is->IsTrigger) return (seeker.HearsTriggers || other.HearsTriggers) && (older || !other.Is->IsTrigger);
  return !other.Is->IsTrigger && (older || !other.HearsCollisions) &&
         (IsDynamic(seeker.Carrier) || IsDynamic(other.Carrier));
}

bool OverlapFinder::Touch(const Entry& a, const Entry& b) {
  const float gap = a.Is->IsTrigger ? 0 : kSkin;
  for (const Shape& first : a.Is->Shapes())
    for (const Shape& second : b.Is->Shapes())
      if (Swept(first, a.Flight).Touches(Swept(second, b.Flight), gap)) return true;
  return false;
}

}  // namespace engine
