#pragma once

#include "game/records/User.h"

// A timer of the record. "Now" is the device clock.
class ContentWarapper : public RecordWrapper<Content> {
 public:
  using RecordWrapper::RecordWrapper;
  static ContentWarapper Null() { return {}; }

  bool IsValid() const { return Id() > 0; }
  bool IsInvalid() const { return !IsValid(); }

  ContentCatetory Category() const { return Read().Category; }
  int Id() const { return Read().Id; }
  int Level() const { return Read().Level; }
  int ReduceCount() const { return Read().ReduceCount; }
  bool Completed() const { return Read().Completed; }
  engine::DateTime Start() const { return Read().Start; }

  // With the seconds that were taken off.
  engine::DateTime End() const;
  bool IsFinish() const;
  // Whole seconds to the end; negative once it has passed.
  int RemainSec() const;
  // From 0 to 1; seconds taken off count as time gone by.
  float Rate() const;
  // As it was started.
  int DurationSec() const;

  // How many more seconds can be taken off: a timer is never made shorter than five.
  int GetCanAdditive() const;
  // Takes up to that many seconds off, tells the listener the total, and returns how many it took.
  int AddAdditive(int addtive) const;
  void SetOnUpdateAdditive(engine::Callback<int> listener) const;
  void SetComplete() const;
};

class ProgressWrapper : public RecordWrapper<Progress> {
 public:
  using RecordWrapper::RecordWrapper;

  bool IsValid() const { return Id() > 0; }
  bool IsInvalid() const { return !IsValid(); }

  int Id() const { return Read().Id; }
  int Value() const { return Read().Value; }
};
