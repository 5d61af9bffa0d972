#pragma once

#include "engine/base/Time.h"
#include "game/records/User.h"

class StageWrapper : public RecordWrapper<Stage> {
 public:
  using RecordWrapper::RecordWrapper;
  static StageWrapper Null() { return {}; }

  int Id() const { return Read().Id; }
  // The last checkpoint walked through, or 0.
  int StartPoint() const { return Read().StartPointId; }
};

class TriggerWrapper : public RecordWrapper<Trigger> {
 public:
  using RecordWrapper::RecordWrapper;

  int Id() const { return Read().Id; }
  int Progress() const { return Read().Progress; }

  // A trigger has one listener; setting it replaces the last.
  void SetOnUpdateProgress(engine::Callback<int> listener) const {
    if (record_) record_->OnUpdateProgress = std::move(listener);
  }
};

class TreasureCheshWrapper : public RecordWrapper<TreasureChest> {
 public:
  using RecordWrapper::RecordWrapper;

  // From when the chest may be opened again, by the device clock.
  engine::DateTime Open() const { return Read().Open; }

  void Close(double waitSec) const {
    if (record_) record_->Open = engine::Time::DeviceClock().AddSeconds(waitSec);
  }
};
