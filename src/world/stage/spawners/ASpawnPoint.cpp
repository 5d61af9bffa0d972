/*
 * Registers the spawn point by name and describes its four wave settings after the base point's
 * own fields.
 */
#include "world/stage/spawners/ASpawnPoint.h"

#include "engine/base/Fields.h"

namespace actor {
namespace {

const engine::Registered<ASpawnPoint> registered{"ASpawnPoint"};

}  // namespace

void ASpawnPoint::Describe(engine::Fields& f) {
  APoint::Describe(f);
  f("MonsterId", MonsterId);
  f("MonsterLevel", MonsterLevel);
  f("DelaySec", DelaySec);
  f("MaxDistance", MaxDistance);
}

}  // namespace actor
