#pragma once

#include "engine/base/Geometry.h"
#include "tables/Enums.h"

namespace core {
class IController;
}
namespace controller {
class CCharacter;
}
namespace actor {
class ACharacterDetector;
}

namespace doing {

// The caster's detector; null when it has no actor or that has none.
actor::ACharacterDetector* DetectorOf(const core::IController* caster);
// The nearest, or a random, character in the caster's range; null when there is none.
controller::CCharacter* NearestTo(const core::IController* caster);
controller::CCharacter* RandomNear(const core::IController* caster);

// Where the shots or throws of one burst point.
class Aim {
 public:
  struct Heading {
    engine::Vec3 Direction{1, 0, 0};
    controller::CCharacter* Target = nullptr;  // set by the rule Near when someone is in range
  };

  // Whether the rule picks one way for all shots, so that a volley needs scattering.
  static bool IsAimed(table::Direction rule) {
    return rule == table::Direction::LookAt || rule == table::Direction::Near;
  }
  // A random direction in space, which seen from above is anywhere in the unit circle.
  static engine::Vec3 Scatter();

  // For the next of `repeat` shots.
  Heading Next(table::Direction rule, const controller::CCharacter& caster, int repeat);

 private:
  float CashedAngle = 0;  // the last angle of the rule Around
};

}  // namespace doing
