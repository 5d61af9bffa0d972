/*
 * Changes an item through its wrapper.
 */
#include "game/records/ItemWrapper.h"

void ItemWrapper::SetOnUpdateAmount(engine::Callback<int> listener) const {
  if (record_) record_->OnUpdateAmount = std::move(listener);
}

void ItemWrapper::SetAmount(int amount) const {
  if (!record_) return;
  // Under a cap of 100, setting 120 stores 100, and the listener is told 100.
  record_->Amount = std::min(record_->MaxAmount, amount);
  record_->OnUpdateAmount(record_->Amount);
}

void ItemWrapper::SetMaxAmount(int max) const {
  if (record_) record_->MaxAmount = std::clamp(max, 0, Item::MAX);
}
