#pragma once

namespace engine {

class Body;
class Collider;

// Moves the bodies. Only solid colliders and their bodies are copied into Box2D; a body with none, such as a
// projectile, just flies. Triggers are left to Contacts.
class Solver {
 public:
  static void Step(float seconds);
  // Forgets a collider that has been switched off.
  static void Drop(Collider& collider);

 private:
  static void Mirror(Collider& collider);
  static void Attach(Collider& collider);
  static void Send(Body& body);
  static void Fetch(Body& body);
};

}  // namespace engine
