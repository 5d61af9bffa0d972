/*
 * Works out a timer's state from its start, its planned end and the seconds taken off. Shortening
 * raises only that last number, and each reading asks the device clock anew.
 */
#include "game/records/ContentWarapper.h"

#include "engine/base/Time.h"
#include "framework/Math.h"

namespace {

constexpr double kShortestDuration = 5;

}  // namespace

engine::DateTime ContentWarapper::End() const { return Read().End.AddSeconds(-static_cast<double>(Read().Additive)); }

bool ContentWarapper::IsFinish() const { return End() <= engine::Time::DeviceClock(); }

int ContentWarapper::RemainSec() const { return core::Math::ToInt(End().SecondsSince(engine::Time::DeviceClock())); }

// A 600-second timer with 60 seconds gone and 240 taken off gives (60 + 240) / 600 = 0.5.
float ContentWarapper::Rate() const {
  const double duration = Read().End.SecondsSince(Start());
  if (duration <= 0) return IsFinish() ? 1 : 0;
  const double gone = engine::Time::DeviceClock().SecondsSince(Start()) + Read().Additive;
  return static_cast<float>(std::clamp(gone / duration, 0.0, 1.0));
}

int ContentWarapper::DurationSec() const { return core::Math::ToInt(Read().End.SecondsSince(Start())); }

// Measured from the start, not from now: 600 seconds with 100 already off leave 500 - 5 = 495.
int ContentWarapper::GetCanAdditive() const {
  return core::Math::ToInt(std::max(End().SecondsSince(Start()) - kShortestDuration, 0.0));
}

int ContentWarapper::AddAdditive(int addtive) const {
  if (!record_) return 0;
  const int added = std::min(GetCanAdditive(), addtive);
  record_->Additive = core::Math::Add(record_->Additive, added);
  // The listener hears the total even when nothing was taken off.
  record_->OnUpdateAdditive(record_->Additive);
  return added;
}

void ContentWarapper::SetOnUpdateAdditive(engine::Callback<int> listener) const {
  if (record_) record_->OnUpdateAdditive = std::move(listener);
}

void ContentWarapper::SetComplete() const {
  if (record_) record_->Completed = true;
}
