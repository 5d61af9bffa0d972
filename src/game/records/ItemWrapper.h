#pragma once

#include "game/records/User.h"

class ItemWrapper : public RecordWrapper<Item> {
 public:
  using RecordWrapper::RecordWrapper;
  static ItemWrapper Null() { return {}; }

  bool IsValid() const { return Id() > 0; }
  bool IsInvalid() const { return !IsValid(); }

  ItemCatetory Category() const { return Read().Category; }
  int Id() const { return Read().Id; }
  int Level() const { return Read().Level; }
  int Amount() const { return Read().Amount; }
  int MaxAmount() const { return Read().MaxAmount; }

  // An item has one listener; setting it replaces the last.
  engine::Callback<int> OnUpdateAmount() const { return Read().OnUpdateAmount; }
  void SetOnUpdateAmount(engine::Callback<int> listener) const;

  // Capped at MaxAmount. Tells the listener what was stored.
  void SetAmount(int amount) const;
  // Kept within 0 to Item::MAX. An amount above the new cap stays until its next change.
  void SetMaxAmount(int max) const;
};

class EquipSlotWrapper : public RecordWrapper<EquipSlot> {
 public:
  using RecordWrapper::RecordWrapper;

  bool IsValid() const { return static_cast<int>(Slot()) > 0; }
  bool IsInvalid() const { return !IsValid(); }

  EquipSlotId Slot() const { return Read().Slot; }
  int EquipItem() const { return Read().EquipItem; }
};
