/*
 * Rains blasts around the body on a clock of its own, apart from the summon's life. Step starts
 * the falls and counts them, the landing callback turns each into an explosion and takes it off
 * the count, and the exit completes once the count is zero.
 */
#include "world/summons/AMeteo.h"

#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "world/characters/AModel.h"

namespace actor {

const engine::Registered<AMeteo> registered{"AMeteo"};

void AMeteo::Describe(engine::Fields& f) {
  ASummon::Describe(f);
  f("LifeSec", LifeSec);
  f("EmitDelaySec", EmitDelaySec);
  f("Radius", Radius);
  f("OneTickFallCount", OneTickFallCount);
  Fall.DescribeInto(f);
}

void AMeteo::Appear(engine::Callback<> completed) {
  Sec = Life = 0;
  Count = 0;
  completed();
}

void AMeteo::Disappear(engine::Callback<> completed) {
  if (Model) Model->Die();
  AwaitLastBlast(std::move(completed));
}

void AMeteo::Step(float deltatime) {
  Life += deltatime;
  if (Life >= LifeSec || !IsDue(Sec, deltatime, EmitDelaySec)) return;
  const auto land = [this](engine::Vec3 at) {
    Summon()->Explosion(at);
    --Count;
  };
  for (int i = 0; i < OneTickFallCount; ++i) {
    ++Count;
    // The random point is flattened onto the ground plane, so a Radius of 5 keeps the blasts
    // within 5 units of the body.
    Fall.Drop(GetPosition() + engine::Vec3(engine::Vec2(engine::Random::InUnitSphere()) * Radius, 0), 1, {this, land});
  }
}

void AMeteo::OnTriggerEnter(engine::Collider& other) {
  if (Touches(other)) Summon()->Explosion(GetPosition());
}

engine::Task AMeteo::AwaitLastBlast(engine::Callback<> completed) {
  // A landing still needs the summon for its explosion, so completing earlier would pull it away
  // under blasts in the air.
  co_await engine::Until([this] { return Count == 0; });
  completed();
}

}  // namespace actor
