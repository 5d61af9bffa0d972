#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body;

// An area on its node's layer, which follows the node's world transform. SetEnabled switches it.
// It belongs to the nearest Body on its node or above; without one it is static, but may still be moved.
// The colliders of one Body never meet each other.
class Collider : public Component {
 public:
  // A trigger reports what it overlaps and stops nothing. Any other collider is solid.
  bool IsTrigger = false;
  // Where the shape's centre lies in the node.
  Vec2 Offset{0};
  // When not empty, notices are given only for nodes with this tag. Set it on a sensor that looks for one side,
  // or in a crowd each such sensor is paired with every one of its team-mates.
  std::string OnlyTag;

  void Describe(Fields& f) override;

  // Null for a static collider.
  Body* GetBody() const { return body_; }
  // Enabled, on an active node, and not on a body whose simulation is off.
  bool IsOn() const { return spell_ != 0; }
  // Names one stretch of being switched on: it is new each time, and 0 while off.
  uint32_t Spell() const { return spell_; }

  // What the collider covers in the world now.
  std::span<const Shape> Shapes();
  const Bounds& GetBounds();
  // Whether the two cover some of the same ground now, whether or not either is switched on.
  bool Overlaps(Collider& other);

  // The node that gets this collider's notices, and which of them it listens to.
  struct Listener {
    Handle<Node> At;
    ComponentHooks Hears{};
  };
  const Listener& GetListener();

  void OnEnable() override { UpdateSwitch(); }
  void OnDisable() override { UpdateSwitch(); }
  void OnReparent() override;

 protected:
  // Appends the shapes, whose centre is the origin of `place`.
  virtual void Outline(const Transform& place, std::vector<Shape>& shapes) const = 0;
  // To be called when what Outline reads has changed.
  void Reshape() { ++edits_; }

 private:
  template <class>
  friend class LiveList;
  friend class Body;
  friend class Solver;

  void UpdateSwitch();
  Transform Place() const;

  Handle<Body> body_;
  uint32_t spell_ = 0;
  size_t liveIndex_ = 0;
  uint32_t edits_ = 1;

  Listener listener_;
  bool listenerKnown_ = false;

  // The shapes in the world, and what they were made from.
  struct {
    std::vector<Shape> Shapes;
    Bounds Around;
    uint32_t WorldVersion = 0;
    uint32_t Edits = 0;
    Vec2 Offset{0};
  } outline_;

  // The solver's copy of a solid collider, and what that was made from.
  struct {
    b2Body* On = nullptr;
    std::vector<b2Fixture*> Fixtures;
    Transform Place;
    uint32_t Edits = 0;
    int Layer = 0;
  } solid_;
};

}  // namespace engine
