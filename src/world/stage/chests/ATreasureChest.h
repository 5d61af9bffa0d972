#pragma once

#include "engine/tasks/Task.h"
#include "tables/Enums.h"
#include "world/stage/triggers/AGaugeTrigger.h"

namespace engine {
class Animator;
}  // namespace engine

namespace actor {

class APoint;

// An amount of one item.
struct RewardData {
  ItemCatetory ItemCategory = ItemCatetory::Currency;
  int ItemId = 1;
  int ItemLevel = 1;
  int ItemAmount = 1;

  void Describe(engine::Fields& f);
};

// A chest that can be opened again and again, after a wait on the device's clock.
class ATreasureChest final : public AGaugeTrigger {
 public:
  int WaitSec = 10;                           // from one reward to the next opening
  int SoonSec = 3;                            // how long before that it starts to stir
  RewardData AdRewardData;                    // what it holds
  engine::Handle<engine::Animator> Animator;  // has the triggers "Soon", "Open" and "Close"
  engine::Handle<APoint> ItemDropPoint;       // where the reward comes out

  void Describe(engine::Fields& f) override;

  const RewardData& GetAdRewardData() const { return AdRewardData; }
  engine::Vec3 GetItemDropPosition() const;

  void SoonOpenChest();
  void CanOpenChest();
  engine::Task OpenChest(engine::Callback<> completed);
  void CloseChest();

 private:
  void OnAwake() override;
};

}  // namespace actor
