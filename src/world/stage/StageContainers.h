#pragma once

#include <span>
#include <vector>

#include "framework/ActorObject.h"

namespace actor {

class AExchanger;
class ASpawner;
class ATrap;
class ATreasureChest;
class ATrigger;

template <class T>
using Members = std::span<const engine::Handle<T>>;

// Each container collects its kind from its active descendants when it is created. Exchangers and chests are triggers
// too, so they must not be put under the trigger container.

class ASpawnerContainer final : public engine::Component {
 public:
  Members<ASpawner> GetSpawners() const { return Spawners; }

 private:
  void OnCreate() override;
  std::vector<engine::Handle<ASpawner>> Spawners;
};

class ATriggerContainer final : public engine::Component {
 public:
  Members<ATrigger> GetTriggers() const { return Triggers; }

 private:
  void OnCreate() override;
  std::vector<engine::Handle<ATrigger>> Triggers;
};

class ATrapContainer final : public engine::Component {
 public:
  Members<ATrap> GetTraps() const { return Traps; }

 private:
  void OnCreate() override;
  std::vector<engine::Handle<ATrap>> Traps;
};

class AExchangerContainer final : public core::ActorObject {
 public:
  Members<AExchanger> GetExchanger() const { return Exchangers; }

 private:
  void OnAwake() override;
  std::vector<engine::Handle<AExchanger>> Exchangers;
};

class ATreasureChestContainer final : public engine::Component {
 public:
  Members<ATreasureChest> GetTreasureChests() const { return TreasureChests; }

 private:
  void OnCreate() override;
  std::vector<engine::Handle<ATreasureChest>> TreasureChests;
};

}  // namespace actor
