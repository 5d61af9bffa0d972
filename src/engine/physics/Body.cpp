/*
 * Keeps a velocity made of two parts: the steering last set, and a push, which is whatever
 * velocity_ has beyond steering_. Damping wears down the push alone. BeginMove and EndMove belong
 * together around each move, since the second undoes the averaging of the first. Switching the
 * body or its simulation makes the colliders below it decide anew whether they are on.
 */
#include "engine/physics/Body.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LiveList.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<Body> registered{"Body"};

constexpr float kLightest = 0.001f;
// Slower than this, a damped push is over.
constexpr float kRestingSpeed = 0.005f;

Vec2 FiniteOrZero(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y) ? v : Vec2(0); }

// Of a speed that falls to exp(-decay) of itself during a step: the share that is left on average.
float MeanShare(float decay) { return -std::expm1(-decay) / decay; }

}  // namespace

EnumTable EnumNames(BodyKind) {
  static constexpr EnumEntry kNames[] = {{BodyKind::Dynamic, "Dynamic"}, {BodyKind::Kinematic, "Kinematic"}};
  return kNames;
}

void Body::Describe(Fields& f) {
  f("Kind", Kind);
  f("Mass", Mass);
  f("Damping", Damping);
}

void Body::SetVelocity(Vec2 velocity) {
  // With both equal the push is zero, so setting a velocity also ends any knock under way.
  velocity_ = steering_ = FiniteOrZero(velocity);
  steeringLeft_ = kSteeringSeconds;
}

void Body::AddImpulse(Vec2 impulse) {
  if (Kind == BodyKind::Dynamic) velocity_ += FiniteOrZero(impulse / UsableMass());
}

void Body::Sleep() { velocity_ = steering_ = force_ = Vec2(0); }

void Body::SetSimulated(bool simulated) {
  if (simulated_ == simulated) return;
  simulated_ = simulated;
  UpdateColliders();
}

void Body::OnEnable() {
  LiveList<Body>::Join(*this);
  UpdateColliders();
}

void Body::OnDisable() {
  LiveList<Body>::Leave(*this);
  UpdateColliders();
}

// A mass of zero or less counts as kLightest, which keeps the division in AddImpulse finite.
float Body::UsableMass() const { return std::max(Mass, kLightest); }

void Body::UpdateColliders() const {
  GetNode()->ForEachInChildren<Collider>(Inactive::Skip, [](Collider& collider) { collider.UpdateSwitch(); });
}

// Moving by the mean velocity makes a push carry equally far at every frame rate.
void Body::BeginMove(float seconds) {
  // The force is cleared even on a kinematic body, which ignores the impulse. A force of 10 for
  // 0.02 seconds adds 0.1 to a mass of 2.
  AddImpulse(std::exchange(force_, Vec2(0)) * seconds);
  if (const float decay = Damping * seconds; decay > 0)
    velocity_ = steering_ + (velocity_ - steering_) * MeanShare(decay);
}

void Body::EndMove(float seconds) {
  const float decay = Damping * seconds;
  if (decay <= 0) return;
  // Dividing by the mean share gives back the push at the start. With a decay of 1, a push of 10
  // moves at 6.32 and ends at 3.68.
  const Vec2 push = (velocity_ - steering_) * (std::exp(-decay) / MeanShare(decay));
  velocity_ = Length(push) > kRestingSpeed ? steering_ + push : steering_;
  steeringLeft_ -= seconds;
  // velocity_ stays as it is, so the old pace now counts as push and dies away from the next step
  // on. Without damping this isn't reached, and the pace lasts.
  if (steeringLeft_ <= 0) steering_ = Vec2(0);
}

void Body::MoveTo(Vec2 position) {
  Node& node = *GetNode();
  node.SetPosition({position, node.LocalPosition().z});
  placed_ = node.World().Origin;
}

}  // namespace engine
