#pragma once

#include "framework/Math.h"
#include "tables/Row.h"

namespace table {

// One stage of the chain, which starts at 1.
struct RowStage : Row {
  int Id = 0;
  int CoffeeTimeReward = 0;  // seconds of learning time
  int DonationLevel = 0;     // the coin that the donation and the free reward pay
  int Donation = 0;          // ms of real time for each coin that the donation gathers
  int MaxDonation = 0;       // most coins that it gathers
  int FreeReward = 0;        // coins, or 0 for no free reward
  RowString Path;
  RowString BGM;
  bool ClearAd = false;  // a clear counts as a viewed video for the quests
  RowString StartCutScene;
  RowString EndCutScene;

  core::RowKey IndexKey() const { return {Id}; }
  bool IsValid() const { return Id > 0; }
  float DonationFloat() const { return Thousandths(Donation); }
  int CoffeeTimeRewardDonation() const { return core::Math::MulDiv(CoffeeTimeReward, 110, 100); }
  void Describe(engine::Fields& f);
};

// One level of one kind of monster.
struct RowMonster : LevelRow {
  RowString Path;
  int Scale = 0;   // per mille
  int Exp = 0;     // not used
  int Attack = 0;  // per mille
  int Health = 0;
  int Speed = 0;  // per mille of a unit a second
  int Drop = 0;   // the drop table rolled when it dies
  bool Boss = false;
  bool StunImmune = false;
  bool ForceImmune = false;
  bool SlowImmune = false;

  float ScaleFloat() const { return Thousandths(Scale); }
  float SpeedFloat() const { return Thousandths(Speed); }
  void Describe(engine::Fields& f);
};

// One kind of collectable thing.
struct RowItem : Row {
  ItemCatetory ItemCategory{};
  int Id = 0;
  int Level = 0;
  int Grade = 0;
  bool KeyItem = false;     // picking it up plays the key sequence
  bool AutoAbserb = false;  // not used
  RowString Icon;
  RowString Actor;  // its pickup

  core::RowKey IndexKey() const { return {static_cast<int>(ItemCategory), Id, Level}; }
  bool IsValid() const { return Id > 0; }
  void Describe(engine::Fields& f);
};

// One entry of the drop table Id.
struct RowItemDrop : Row {
  int Id = 0;
  ItemCatetory ItemCategory{};
  table::DropType DropType{};  // always dropped, or part of the one weighted draw
  int ItemId = 0;
  int ItemLevel = 0;
  int AmountMin = 0;
  int AmountMax = 0;  // included
  int Chance = 0;     // weight in the draw
  int Split = 0;      // how many pickups share the amount

  core::RowKey IndexKey() const { return {Id, static_cast<int>(DropType)}; }
  void Describe(engine::Fields& f);
};

// One spoken line.
struct RowSpeechBubble : Row {
  int Id = 0;  // whose line it is, by the kind: a stage, monster, item, spot, character, costume or guide
  table::SpeechType SpeechType{};
  RowString Key;     // "None" is a silence
  int Duration = 0;  // ms
  int Chance = 0;    // weight among the rows of the same kind and id

  core::RowKey IndexKey() const { return {static_cast<int>(SpeechType), Id}; }
  bool IsValid() const { return Id > 0 && !Key.empty() && Key != "None"; }
  float DurationSec() const { return Thousandths(Duration); }
  void Describe(engine::Fields& f);
};

}  // namespace table
