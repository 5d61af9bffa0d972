/*
 * Decides when a collider is on and for which body, and keeps its world shapes and its listener at
 * hand. Enabling, reparenting and the body's own switches all lead to UpdateSwitch, which gives
 * each stretch of being on a fresh number. Shapes are rebuilt on demand, when the node has moved
 * or the outline's sources have changed.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/LiveList.h"
#include "engine/physics/Solver.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Spells {
  uint32_t Last = 0;
};

Collider::Listener FindListener(Node* node) {
  for (; node; node = node->Parent()) {
    ComponentHooks hears{};
    for (const auto& component : node->Components()) {
      const ComponentHooks& hooks = component->Hooks();
      hears.TriggerEnter |= hooks.TriggerEnter;
      hears.TriggerStay |= hooks.TriggerStay;
      hears.TriggerExit |= hooks.TriggerExit;
      hears.CollisionEnter |= hooks.CollisionEnter;
    }
    // The nearest node with any of the four hooks takes all notices. Nodes above it get none, even
    // for a hook that it lacks.
    if (hears.TriggerEnter || hears.TriggerStay || hears.TriggerExit || hears.CollisionEnter) return {node, hears};
  }
  return {};
}

}  // namespace

void Collider::Describe(Fields& f) {
  f("IsTrigger", IsTrigger);
  f("Offset", Offset);
  f("OnlyTag", OnlyTag);
}

std::span<const Shape> Collider::Shapes() {
  const uint32_t version = GetNode()->WorldVersion();
  // Offset is a public field that can change without Reshape, so it is compared by value. edits_
  // starts at 1 and the stored count at 0, so the first call builds.
  if (outline_.WorldVersion == version && outline_.Edits == edits_ && outline_.Offset == Offset) return outline_.Shapes;
  outline_.WorldVersion = version;
  outline_.Edits = edits_;
  outline_.Offset = Offset;
  outline_.Shapes.clear();
  Outline(Place(), outline_.Shapes);
  outline_.Around = outline_.Shapes.empty() ? Bounds{} : outline_.Shapes[0].GetBounds();
  for (size_t i = 1; i < outline_.Shapes.size(); ++i) outline_.Around.Include(outline_.Shapes[i].GetBounds());
  return outline_.Shapes;
}

const Bounds& Collider::GetBounds() {
  Shapes();
  return outline_.Around;
}

bool Collider::Overlaps(Collider& other) {
  // The bounds rule out distant pairs before each shape is tried against each.
  if (!GetBounds().Overlaps(other.GetBounds())) return false;
  for (const Shape& mine : Shapes())
    for (const Shape& theirs : other.Shapes())
      if (mine.Touches(theirs)) return true;
  return false;
}

// Looked up at the first step of a spell and not at its start, when the node may still be being put together.
const Collider::Listener& Collider::GetListener() {
  if (!std::exchange(listenerKnown_, true)) listener_ = FindListener(GetNode());
  return listener_;
}

void Collider::OnReparent() {
  listenerKnown_ = false;
  UpdateSwitch();
}

void Collider::UpdateSwitch() {
  // A collider that is not live keeps its last body and does not search for one.
  Body* body = IsLive() ? GetNode()->GetInParents<Body>() : body_.Get();
  const bool on = IsLive() && (!body || (body->IsEnabled() && body->IsSimulated()));
  // A change of body while on goes through off and on again, and so gets a new spell.
  if (on == IsOn() && body == body_) return;
  if (IsOn()) {
    Solver::Drop(*this);
    LiveList<Collider>::Leave(*this);
    spell_ = 0;
  }
  body_ = body;
  if (!on) return;
  LiveList<Collider>::Join(*this);
  // Counting up before use makes the first spell 1, which leaves 0 to mean off.
  spell_ = ++PerRun<Spells>().Last;
  listenerKnown_ = false;
}

Transform Collider::Place() const {
  Transform place = GetNode()->World();
  // The offset turns and scales with the node. The axes stay as they are.
  place.Origin = place.Apply(Offset);
  return place;
}

}  // namespace engine
