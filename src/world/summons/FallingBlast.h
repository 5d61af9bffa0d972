#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"

namespace engine {
class Fields;
}

namespace actor {

// How a meteor comes down on a marked spot. Neither effect may end by itself.
struct FallingBlast {
  std::string ChildPath = "Actors/Summon/MeteoChild";            // what falls
  std::string PositionEffectPath = "Actors/Summon/MeteoTarget";  // the mark on the ground
  engine::Vec3 StartChildLocalPosition{10, 10, 0};               // where it starts, from the mark
  float FallingSec = 0.2f;

  // Lists these among the fields of the body that has them.
  void DescribeInto(engine::Fields& f);
  // It grows to `scale` on the way. Both effects are back in their pools when `landed` is called.
  void Drop(engine::Vec3 at, float scale, engine::Callback<engine::Vec3> landed) const;
};

}  // namespace actor
