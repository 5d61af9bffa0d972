/*
 * Turns the overlaps of each step into notices by comparing two lists sorted by key. Update finds
 * the present pairs, sets the last step's aside, and then tells exits before enters and stays.
 * told_ is the memory between steps: a pair in it has had its enter or collision notice.
 */
#include "engine/physics/Contacts.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Pairs a hook flag with its callback, so that one Tell serves all four notices.
struct Notice {
  bool ComponentHooks::*Hook;
  void (Component::*Callback)(Collider&);
};
constexpr Notice kEnter{&ComponentHooks::TriggerEnter, &Component::OnTriggerEnter};
constexpr Notice kStay{&ComponentHooks::TriggerStay, &Component::OnTriggerStay};
constexpr Notice kExit{&ComponentHooks::TriggerExit, &Component::OnTriggerExit};
constexpr Notice kCollision{&ComponentHooks::CollisionEnter, &Component::OnCollisionEnter};

// Any callback may destroy either side, hence the handles.
void Tell(Handle<Collider> collider, Handle<Collider> other, const Notice& notice) {
  if (!collider || !(collider->GetListener().Hears.*notice.Hook)) return;
  const Handle<Node> node = collider->GetListener().At;
  // Handles and size are read again each round, since the callback before may have destroyed a
  // side or changed the list.
  for (size_t i = 0; node && other && i < node->Components().size(); ++i)
    if (Component& component = *node->Components()[i]; component.Hooks().*notice.Hook)
      Log::Guard([&] { (component.*notice.Callback)(*other); });
}

void TellBoth(const Overlap& overlap, const Notice& notice) {
  Tell(overlap.First, overlap.Second, notice);
  Tell(overlap.Second, overlap.First, notice);
}

// False once an earlier notice of this step has switched either side off.
bool StillHolds(const Overlap& overlap) {
  return overlap.First && overlap.Second && Overlap::KeyOf(*overlap.First, *overlap.Second) == overlap.Key;
}

// Asks a list that is sorted by key for keys that only grow.
class KeyCursor {
 public:
  // The cursor never goes back, so a whole pass over both lists costs one walk through each.
  explicit KeyCursor(const std::vector<Overlap>& list) : at_(list.begin()), end_(list.end()) {}

  bool Has(uint64_t key) {
    while (at_ != end_ && at_->Key < key) ++at_;
    // In a list of 3, 5 and 9, asking for 5 skips 3, and asking for 7 then stops at 9 and says no.
    return at_ != end_ && at_->Key == key;
  }

 private:
  std::vector<Overlap>::const_iterator at_, end_;
};

}  // namespace

void Contacts::Update() {
  finder_.Find(found_);
  toldBefore_.swap(told_);
  told_.clear();
  TellExits();
  TellEntersAndStays();
}

void Contacts::TellExits() {
  KeyCursor now(found_);
  // Solid pairs end silently, as there is no notice for it.
  for (const Overlap& overlap : toldBefore_)
    if (overlap.IsTrigger && !now.Has(overlap.Key)) TellBoth(overlap, kExit);
}

void Contacts::TellEntersAndStays() {
  KeyCursor before(toldBefore_);
  for (const Overlap& overlap : found_) {
    const bool known = before.Has(overlap.Key), holds = StillHolds(overlap);
    // A known pair that was switched off during this step is kept, so that the next step can tell
    // its exit. A new one in that state had no enter and is left out. Walking found_ in order
    // keeps told_ sorted.
    if (known || holds) told_.push_back(overlap);
    if (!holds) continue;
    if (!known)
      TellBoth(overlap, overlap.IsTrigger ? kEnter : kCollision);
    else if (overlap.IsTrigger)
      TellBoth(overlap, kStay);
  }
}

}  // namespace engine
