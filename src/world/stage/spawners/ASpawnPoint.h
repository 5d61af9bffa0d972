#pragma once

#include "world/characters/APoint.h"

namespace actor {

// Where one monster of each wave appears. It sits below its spawner.
class ASpawnPoint final : public APoint {
 public:
  int MonsterId = 1;  // with the level, its monster row
  int MonsterLevel = 1;
  float DelaySec = 0;     // from the start of the wave
  float MaxDistance = 5;  // how far it may be led from here before it goes home

  void Describe(engine::Fields& f) override;

  int GetMosterId() const { return MonsterId; }
  int GetMonsterLevel() const { return MonsterLevel; }
};

}  // namespace actor
