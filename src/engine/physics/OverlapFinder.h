#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Two colliders that touch. First has the earlier spell.
struct Overlap {
  uint64_t Key;  // both spells, so switching either off and on makes a different overlap
  Handle<Collider> First, Second;
  bool IsTrigger;

  static uint64_t KeyOf(const Collider& first, const Collider& second) {
    return uint64_t{first.Spell()} << 32 | second.Spell();
  }
};

// Finds the overlaps that somebody listens to. Colliders are kept in groups of one layer and tag, so that a sensor
// is never even compared with what it can't meet.
class OverlapFinder {
 public:
  // In order of their keys.
  void Find(std::vector<Overlap>& found);

 private:
  struct Entry {
    Bounds Around;
    Collider* Is;
    const Body* Carrier;
    Vec2 Flight;  // of a circle that has flown far enough to skip over something
    bool HearsTriggers, HearsCollisions;
  };
  struct Group {
    int Layer;
    std::string Tag;
    std::vector<Entry> Entries{};  // from left to right once Sorted
    float Widest = 0;
    bool Sorted = false;
  };

  void Add(Collider& collider);
  static void Search(const Entry& seeker, const Group& home, Group& group, std::vector<Overlap>& found);
  static bool IsFoundBy(const Entry& seeker, const Entry& other);
  static bool Touch(const Entry& a, const Entry& b);

  std::vector<Group> groups_;
  std::vector<Entry> seekers_;
};

}  // namespace engine
