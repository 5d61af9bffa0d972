/*
 * Aims once, on appearing, and keeps that velocity while it turns and sprays. Shots leave along
 * the line from its centre through each fire point.
 */
#include "world/summons/AFrozenOrb.h"

#include "engine/base/Fields.h"

namespace actor {

const engine::Registered<AFrozenOrb> registered{"AFrozenOrb"};

void AFrozenOrb::Describe(engine::Fields& f) {
  ASummon::Describe(f);
  f("Speed", Speed);
  f("EmitDelaySec", EmitDelaySec);
  f("FirePoints", FirePoints);
}

void AFrozenOrb::Appear(engine::Callback<> completed) {
  Summon()->SetVelocity(AimAtNearest() * Speed);
  Sec = z = 0;
  completed();
}

void AFrozenOrb::Disappear(engine::Callback<> completed) { DieThen(std::move(completed)); }

void AFrozenOrb::Step(float deltatime) {
  if (IsDue(Sec, deltatime, EmitDelaySec))
    for (const auto& point : FirePoints)
      Summon()->Projectile(point->Position(), engine::Normalized(point->Position() - GetPosition()));
  // At the default delay the node turns 18 degrees between sprays, 360 times 0.05.
  z += deltatime * 360;
  GetNode()->SetLocalRotation(z);
}

}  // namespace actor
