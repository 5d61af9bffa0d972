#pragma once

#include "engine/tasks/Task.h"
#include "framework/ControllerObject.h"
#include "tables/rows/StageRows.h"

namespace actor {
class ASpawnPoint;
}  // namespace actor

namespace controller {

class CMonster;
class CStage;

class CSpawner final : public core::ControllerObject {
 public:
  // Of the current wave.
  int SpawnCount = 0;
  int DieCount = 0;

  // Stopping only pauses it, and playing again goes on from there.
  void Play() override;
  void Stop() override;

  int CanSpawnCount() const;
  void ResetCount() { SpawnCount = DieCount = 0; }
  // Every monster of the wave has appeared, and has died.
  bool IsCompleted() const { return SpawnCount == CanSpawnCount() && DieCount == CanSpawnCount(); }
  // The monster gets its actor, and starts to play, after the point's delay.
  CMonster* SpawnMonster(const actor::ASpawnPoint& point);

 private:
  struct Arrival {
    engine::Lease<CMonster> Monster;
    table::RowMonster Row;
    engine::Vec3 Position;
    float MaxDistance;
  };
  engine::Task Arrive(Arrival arrival, float delay);
  void CountDeath(const CMonster* monster);

  engine::Handle<controller::CStage> CStage;
  bool stopped_ = false;
};

}  // namespace controller
