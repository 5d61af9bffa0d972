#pragma once

#include "world/stage/StageContainers.h"

namespace actor {

class APlayerStart;

// A currency that is shown, and capped, while a stage is played.
struct StageCurreny {
  int Id = 1;
  int Level = 1;
  int MaxAmount = 500;  // the most that the hero can hold

  void Describe(engine::Fields& f);
};

// On the root node of a stage's template.
class AStage final : public core::ActorObject {
 public:
  std::vector<StageCurreny> StageCurrencys{StageCurreny{}};  // in the order of the currency bar
  engine::Handle<APlayerStart> PlayerStart;                  // holds the checkpoints
  // The five containers. What behaves in a stage sits under exactly one of them.
  engine::Handle<ASpawnerContainer> Spawners;
  engine::Handle<ATriggerContainer> Triggers;
  engine::Handle<ATrapContainer> Traps;
  engine::Handle<AExchangerContainer> Exchangers;
  engine::Handle<ATreasureChestContainer> TreasureChests;

  void Describe(engine::Fields& f) override;

  // Where the hero enters and revives: the last checkpoint.
  engine::Vec3 GetPlayerStartPoint() const;
  std::span<const StageCurreny> GetStageCurrencys() const { return StageCurrencys; }
  Members<ASpawner> GetSpawners() const { return Spawners->GetSpawners(); }
  Members<ATrigger> GetTriggers() const { return Triggers->GetTriggers(); }
  Members<ATrap> GetTraps() const { return Traps->GetTraps(); }
  Members<AExchanger> GetExchanger() const { return Exchangers->GetExchanger(); }
  Members<ATreasureChest> GetTreasureCheset() const { return TreasureChests->GetTreasureChests(); }
};

}  // namespace actor
