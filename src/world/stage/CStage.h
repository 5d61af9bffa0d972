#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "framework/ControllerObject.h"
#include "tables/rows/StageRows.h"
#include "world/stage/AStage.h"

namespace actor {
class AConsumer;
}  // namespace actor

namespace controller {

class CExchanger;
class CMonster;
class CSpawner;
class CTrap;
class CTreasureChest;
class CTrigger;

// One visit to a stage. It gives everything in the stage that behaves a controller, and plays and stops them together.
class CStage final : public core::ControllerObject {
 public:
  std::vector<engine::Lease<CMonster>> monsters;  // those of the spawners that are still alive
  std::vector<engine::Handle<CSpawner>> Spawners;
  std::vector<engine::Handle<CTrap>> Traps;
  std::vector<engine::Handle<CTrigger>> Triggers;
  std::vector<engine::Handle<CExchanger>> Exchangers;
  std::vector<engine::Handle<CTreasureChest>> TreasureChests;
  engine::Handle<actor::AStage> AStage;

  CStage* SetUp(const table::RowStage& stage);
  int GetId() const { return row.Id; }

  core::IActor* Bind(core::IActor* actor) override;
  void Play() override;
  void Stop() override;

  std::span<const actor::StageCurreny> GetStageCurrencys() const;
  // Over all deposit points: what they ask for, and what has been paid.
  int GetAllConsumerRequire() const;
  int GetAllConsumerProgress() const;
  // The first deposit point that is not completed, or null.
  actor::AConsumer* GetNowConsumer() const;
  // Shows the open trigger with the lowest id. With none left, `completed` is called at once.
  void Telescope(engine::Callback<> completed);

 private:
  template <class Visit>
  void ForEachChild(Visit visit) const;
  template <class Visit>
  void ForEachConsumer(Visit visit) const;

  table::RowStage row;
};

}  // namespace controller
