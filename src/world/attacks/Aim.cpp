/*
 * Finds targets through the caster's detector and turns a direction rule into a heading for each
 * shot. Only the rule Around keeps state between calls, so one Aim has to serve a whole burst for
 * its shots to spread.
 */
#include "world/attacks/Aim.h"

#include "engine/base/Random.h"
#include "world/characters/ACharacter.h"
#include "world/characters/ACharacterDetector.h"
#include "world/characters/CCharacter.h"

namespace doing {

actor::ACharacterDetector* DetectorOf(const core::IController* caster) {
  const auto* body = caster ? engine::As<actor::ACharacter>(caster->Actor) : nullptr;
  return body ? body->GetCharacterDetector() : nullptr;
}

controller::CCharacter* NearestTo(const core::IController* caster) {
  actor::ACharacterDetector* detector = DetectorOf(caster);
  return detector ? detector->GetNearCharacter() : nullptr;
}

controller::CCharacter* RandomNear(const core::IController* caster) {
  actor::ACharacterDetector* detector = DetectorOf(caster);
  return detector ? detector->GetRandomCharacter() : nullptr;
}

engine::Vec3 Aim::Scatter() { return engine::Normalized(engine::Random::InUnitSphere()); }

Aim::Heading Aim::Next(table::Direction rule, const controller::CCharacter& caster, int repeat) {
  switch (rule) {
    case table::Direction::Near:
      // With nobody in range the shot goes where the caster looks, and the heading has no target.
      if (controller::CCharacter* target = NearestTo(&caster))
        return {engine::Normalized(target->GetHitPosition() - caster.GetHitPosition()), target};
      [[fallthrough]];
    case table::Direction::LookAt:
      return {caster.LookAt};
    case table::Direction::Random:
      return {{engine::Normalized(engine::Random::InUnitCircle()), 0}};
    case table::Direction::Around:
      // The angle grows before use: with 8 shots the first goes at 45 degrees and the last at 360.
      // The division is whole, so 7 shots step by 51 and end at 357.
      CashedAngle += static_cast<float>(repeat == 0 ? 0 : 360 / repeat);
      return {engine::Rotated({0, 1, 0}, CashedAngle)};
    default:
      return {};
  }
}

}  // namespace doing
