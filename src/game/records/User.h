#pragma once

#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "game/records/Shared.h"
#include "tables/Enums.h"

// The saved player record and its parts. The callbacks are never saved.

// Keyed by category, id and level.
struct Item {
  static constexpr int MAX = 999'999'999;

  ItemCatetory Category{};
  int Id = 0;
  int Level = 0;
  int Amount = 0;
  int MaxAmount = MAX;
  engine::Callback<int> OnUpdateAmount;

  void Describe(engine::Fields& f);
};

enum class ContentCatetory {
  LearnSkill = 100,       // The one running skill-learning timer; its id and level are the skill's.
  DonationCostume = 200,  // The cooldown that all costume videos share.
};

// A timer on the device clock, so it runs on while the game is closed. Keyed by category and id.
struct Content {
  ContentCatetory Category{};
  int Id = 0;
  int Level = 0;
  int Additive = 0;  // Seconds taken off the duration.
  engine::DateTime Start;
  engine::DateTime End;  // Before Additive is taken off.
  bool Completed = false;
  int ReduceCount = 0;
  engine::Callback<int> OnUpdateAdditive;

  void Describe(engine::Fields& f);
};

// A counter. Besides the two named here, each costume's id counts the videos watched toward that costume.
struct Progress {
  static constexpr int kHeroLevel = 1;
  static constexpr int kPaidTowardLevel = 2;

  int Id = 0;
  int Value = 0;

  void Describe(engine::Fields& f);
};

enum class EquipSlotId { Costume = 1 };

struct EquipSlot {
  EquipSlotId Slot{};
  int EquipItem = 0;

  void Describe(engine::Fields& f);
};

struct Trigger {
  int Id = 0;
  int Progress = 0;
  engine::Callback<int> OnUpdateProgress;

  void Describe(engine::Fields& f);
};

struct TreasureChest {
  int Id = 0;
  engine::DateTime Open;  // From when it may be opened again.

  void Describe(engine::Fields& f);
};

struct Stage {
  static constexpr int kFirstId = 1;

  int Id = 0;
  int StartPointId = 0;  // The last checkpoint walked through; 0 is the stage's own start.
  bool IsClear = false;
  std::vector<Shared<Trigger>> Triggers;
  std::vector<Shared<TreasureChest>> TreasureChests;
  engine::Callback<int> OnUpdateStartPointId;

  void Describe(engine::Fields& f);
};

struct User {
  int Version = 1;
  std::string Idx;  // The player id.
  std::vector<Shared<Item>> Items;
  std::vector<Shared<Content>> Contents;
  std::vector<Shared<::Progress>> Progress;
  std::vector<Shared<EquipSlot>> EquipSlots;
  Shared<::Stage> Stage{::Stage{.Id = ::Stage::kFirstId}};

  void Describe(engine::Fields& f);

  // Back to a new record with no id. Also deletes the data folder's file named after the id, if that is a plain name.
  void Reset();
};
