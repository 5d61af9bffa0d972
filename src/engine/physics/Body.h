#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

enum class BodyKind {
  Dynamic,   // is stopped and pushed by solid colliders
  Kinematic  // pushes dynamic bodies, and goes where its velocity takes it
};
EnumTable EnumNames(BodyKind);

// Moves its node by a velocity, and carries the colliders on and below that node. It never turns the node.
// Setting the node's position puts the body there, whatever lies between.
class Body final : public Component {
 public:
  // How long a velocity that was set stays exempt from damping.
  static constexpr float kSteeringSeconds = 2;

  BodyKind Kind = BodyKind::Dynamic;
  // Weighs the body against others in a push, and divides impulses and forces.
  float Mass = 1;
  // How fast a push dies away: a body knocked to speed v slides v / Damping units. The velocity last set is
  // spared for kSteeringSeconds, so a walker keeps its pace between decisions and yet a forgotten one halts.
  float Damping = 0;

  void Describe(Fields& f) override;

  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity);
  // Changes the velocity at once.
  void AddImpulse(Vec2 impulse);
  // The force that acts throughout the next step, and is then spent.
  void SetForce(Vec2 force) { force_ = force; }
  // Comes to rest until something moves it. Triggers still meet it.
  void Sleep();

  // While off, the body stands still, keeps its velocity, and all of its colliders count as switched off.
  bool IsSimulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  // How far the last step took a body that nothing can stop; zero for one with a solid collider.
  Vec2 Flight() const { return flight_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class>
  friend class LiveList;
  friend class Solver;

  float UsableMass() const;
  void UpdateColliders() const;
  // Around the move: the first leaves the step's mean velocity, the second the velocity at its end.
  void BeginMove(float seconds);
  void EndMove(float seconds);
  void MoveTo(Vec2 position);

  Vec2 velocity_{0};
  Vec2 force_{0};
  Vec2 steering_{0};
  float steeringLeft_ = 0;
  Vec2 flight_{0};
  bool simulated_ = true;
  size_t liveIndex_ = 0;
  b2Body* solid_ = nullptr;  // the solver's, while a solid collider is on
  Vec2 placed_{0};           // where the solver last left the node
};

}  // namespace engine
