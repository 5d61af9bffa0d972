#include "engine/physics/Solver.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Fixtures.h"
#include "engine/physics/LiveList.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 6;
constexpr int kPositionIterations = 2;
// A collider's place on its body is a difference of world positions, which wavers by about this much.
constexpr float kWavering = 0.0005f;

struct SolidWorld {
  // Box2D would let a sleeper overlook a wall that is moved onto it.
  SolidWorld() { World.SetAllowSleeping(false); }

  b2World World{b2Vec2(0, 0)};
  std::vector<Shape> Scratch;
};

// Each Box2D body counts the colliders that are attached to it.
uintptr_t& ColliderCountOf(b2Body& body) { return body.GetUserData().pointer; }

}  // namespace

void Solver::Step(float seconds) {
  for (Collider* collider : LiveList<Collider>::All()) collider->IsTrigger ? Drop(*collider) : Mirror(*collider);

  for (Body* body : LiveList<Body>::All()) {
    if (!body->simulated_) continue;
    body->BeginMove(seconds);
    body->flight_ = body->solid_ ? Vec2(0) : body->velocity_ * seconds;
    if (body->solid_) Send(*body);
  }
  PerRun<SolidWorld>().World.Step(seconds, kVelocityIterations, kPositionIterations);
  for (Body* body : LiveList<Body>::All()) {
    if (!body->simulated_) continue;
    if (body->solid_) Fetch(*body);
    if (body->flight_ != Vec2(0)) body->MoveTo(body->GetNode()->World().Origin + body->flight_);
    body->EndMove(seconds);
  }
}

void Solver::Drop(Collider& collider) {
  if (!collider.solid_.On) return;
  b2Body& solid = *std::exchange(collider.solid_.On, nullptr);
  SetFixtures(solid, collider.solid_.Fixtures, {}, 0);
  if (--ColliderCountOf(solid) > 0) return;
  if (Body* body = collider.body_) body->solid_ = nullptr;
  solid.GetWorld()->DestroyBody(&solid);
}

void Solver::Mirror(Collider& collider) {
  auto& solid = collider.solid_;
  if (!solid.On) Attach(collider);

  Transform place = collider.Place();
  if (const Body* body = collider.body_) {
    place.Origin -= body->GetNode()->World().Origin;
  } else {
    if (FromBox2D(solid.On->GetPosition()) != place.Origin) solid.On->SetTransform(ToBox2D(place.Origin), 0);
    place.Origin = Vec2(0);
  }

  const int layer = collider.GetNode()->Layer;
  if (solid.Edits == collider.edits_ && solid.Layer == layer && solid.Place.X == place.X && solid.Place.Y == place.Y &&
      Length(solid.Place.Origin - place.Origin) < kWavering)
    return;
  solid.Edits = collider.edits_;
  solid.Layer = layer;
  solid.Place = place;
  std::vector<Shape>& shapes = PerRun<SolidWorld>().Scratch;
  shapes.clear();
  collider.Outline(place, shapes);
  SetFixtures(*solid.On, solid.Fixtures, shapes, layer);
}

void Solver::Attach(Collider& collider) {
  Body* body = collider.body_;
  b2Body* solid = body ? body->solid_ : nullptr;
  if (!solid) {
    const Vec2 position = body ? body->GetNode()->World().Origin : collider.Place().Origin;
    b2BodyDef definition;
    definition.fixedRotation = true;
    definition.position = ToBox2D(position);
    solid = PerRun<SolidWorld>().World.CreateBody(&definition);
    if (body) body->solid_ = solid, body->placed_ = position;
  }
  ++ColliderCountOf(*solid);
  collider.solid_.On = solid;
  collider.solid_.Edits = 0;
}

void Solver::Send(Body& body) {
  b2Body& solid = *body.solid_;
  solid.SetType(body.Kind == BodyKind::Dynamic ? b2_dynamicBody : b2_kinematicBody);
  if (solid.GetMass() != body.UsableMass()) {
    const b2MassData mass{body.UsableMass(), b2Vec2(0, 0), 0};
    solid.SetMassData(&mass);
  }
  if (const Vec2 position = body.GetNode()->World().Origin; position != body.placed_) {
    solid.SetTransform(ToBox2D(position), 0);
    body.placed_ = position;
  }
  solid.SetLinearVelocity(ToBox2D(body.velocity_));
}

void Solver::Fetch(Body& body) {
  body.velocity_ = FromBox2D(body.solid_->GetLinearVelocity());
  if (const Vec2 position = FromBox2D(body.solid_->GetPosition()); position != body.placed_) body.MoveTo(position);
}

}  // namespace engine
